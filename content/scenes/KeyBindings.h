#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/InputManager.h"

namespace engine {
class Engine;
class Log;
class PrefStore;
}  // namespace engine

// The keys a desktop player may bind anew: the key bindings asset gives the defaults, and each
// binding the player chose is kept under "Key" + its field's name, put over the asset's.
namespace key_bindings {

struct Action {
    std::string_view field;
    std::string InputManager::*binding;
    // The label's text key on the options page.
    std::string_view labelKey;
};
inline constexpr std::array<Action, 4> kActions = {{
    {"InventoryKeyCode", &InputManager::InventoryKeyCode, "options.keyInventory"},
    {"CharacterSystemKeyCode", &InputManager::CharacterSystemKeyCode, "options.keyEquipment"},
    {"CraftSystemKeyCode", &InputManager::CraftSystemKeyCode, "options.keyCrafting"},
    {"SplitItem", &InputManager::SplitItem, "options.keySplit"},
}};

std::string storedKey(const Action& action);
// Puts the stored bindings over `keys`; a stored name that is no key is logged and set aside.
void applyStored(InputManager& keys, engine::PrefStore& prefs, engine::Log& log);
// The same on the game's loaded key bindings, which every reader shares.
void applyStored(engine::Engine& engine);
// The other action already bound to `keyName`, or nullptr when the key is free for `action`.
const Action* takenBy(const InputManager& keys, const Action& action, std::string_view keyName);
// Binds and keeps `keyName` for `action`, unless another action has it; false then.
bool bind(InputManager& keys, engine::PrefStore& prefs, const Action& action,
          std::string_view keyName);

}  // namespace key_bindings
