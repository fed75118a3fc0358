/*
 * Keeps the bindings in memory and the stored preferences in step. applyStored copies stored names
 * over the defaults, while bind changes both places together after takenBy finds no clash. All of
 * them go through kActions or one of its entries, whose member pointer selects the field to read
 * or write.
 */
#include "content/scenes/KeyBindings.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/KeyCode.h"

namespace key_bindings {

std::string storedKey(const Action& action) {
    return "Key" + std::string(action.field);
}

void applyStored(InputManager& keys, engine::PrefStore& prefs, engine::Log& log) {
    for (const Action& action : kActions) {
        const std::string key = storedKey(action);
        if (!prefs.hasKey(key))
            continue;
        const std::string name = prefs.getString(key);
        if (engine::keyCodeFromName(name) == engine::KeyCode::None) {
            log.warning("OPTIONS", key + " held \"" + name + "\", which is no key; the default " +
                                       "binding is kept");
            // Removing the entry keeps the same warning from returning on the next load.
            prefs.deleteKey(key);
            continue;
        }
        keys.*action.binding = name;
    }
}

void applyStored(engine::Engine& engine) {
    if (auto keys = engine.resources().loadData<InputManager>("InputManager"))
        applyStored(*keys, engine.prefs(), engine.log());
}

const Action* takenBy(const InputManager& keys, const Action& action, std::string_view keyName) {
    for (const Action& other : kActions)
        if (other.binding != action.binding && keys.*other.binding == keyName)
            return &other;
    return nullptr;
}

bool bind(InputManager& keys, engine::PrefStore& prefs, const Action& action,
          std::string_view keyName) {
    // Checked before anything is written, so a refusal leaves both the binding and the preferences
    // untouched.
    if (takenBy(keys, action, keyName))
        return false;
    keys.*action.binding = std::string(keyName);
    prefs.setString(storedKey(action), keyName);
    return true;
}

}  // namespace key_bindings
