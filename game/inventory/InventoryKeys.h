#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// The keyboard keys of the inventory, named as the key bindings write them. Without an event
// system (or for an empty name) no key is ever pressed.
namespace inventory_keys {

bool wentDown(const engine::Engine& engine, std::string_view keyName);
bool wentUp(const engine::Engine& engine, std::string_view keyName);

}  // namespace inventory_keys
