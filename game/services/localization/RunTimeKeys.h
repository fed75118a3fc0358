#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// The key of a label that picks it at run time (see LocalizedText), or nothing for a label that
// keeps the key set on it in the scene.
std::optional<std::string> runTimeKey(engine::Engine& engine, std::string_view labelName,
                                      std::string_view sceneName);
