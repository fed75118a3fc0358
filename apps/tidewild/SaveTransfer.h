#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

// --export and --import: the whole save to or from one file, as the program's exit status
// (0 done, 2 refused with a message on standard error; an import that is refused leaves the
// current save as it was).
int exportSave(engine::Engine& engine, const std::filesystem::path& file);
int importSave(engine::Engine& engine, const std::filesystem::path& file);
