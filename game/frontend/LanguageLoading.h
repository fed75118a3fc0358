#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// Loads a language file through the registered localization manager. Without one (a scene built
// without it) the load is skipped with a warning and the labels keep their texts.
void loadLanguage(engine::Engine& engine, std::string_view language);
