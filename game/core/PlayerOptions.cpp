/*
 * Holds options to one rule, allowed, which stored values must pass when read. Both read and peek
 * use allowedValue and differ only when it yields null: peek just returns the fallback, while read
 * also warns and deletes the key.
 */
#include "game/core/PlayerOptions.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace player_options {

bool allowed(const Option& option, std::int32_t value) {
    if (value < option.least || value > option.most)
        return false;
    if (option.only[0] == 0)
        return true;
    return std::find(option.only.begin(), option.only.end(), value) != option.only.end();
}

namespace {

const std::int32_t* allowedValue(const engine::PrefStore& prefs, const Option& option) {
    const auto stored = prefs.values().find(option.key.name);
    // An absent key is no fault: it yields the fallback's address, not null, so read does not
    // warn.
    if (stored == prefs.values().end())
        return &option.key.fallback;
    const auto* value = std::get_if<std::int32_t>(&stored->second);
    return value && allowed(option, *value) ? value : nullptr;
}

}  // namespace

std::int32_t peek(const engine::PrefStore& prefs, const Option& option) {
    const std::int32_t* value = allowedValue(prefs, option);
    return value ? *value : option.key.fallback;
}

std::int32_t read(engine::PrefStore& prefs, engine::Log& log, const Option& option) {
    if (const std::int32_t* value = allowedValue(prefs, option))
        return *value;
    log.warning("OPTIONS", std::string(option.key.name) + " held a value it does not take; " +
                               "the default " + std::to_string(option.key.fallback) + " is used");
    // With the key gone, the next read takes the fallback without warning again.
    prefs.deleteKey(option.key.name);
    return option.key.fallback;
}

void write(engine::PrefStore& prefs, const Option& option, std::int32_t value) {
    std::int32_t nearest = std::clamp(value, option.least, option.most);
    if (option.only[0] != 0) {
        const std::int32_t wanted = nearest;
        nearest = option.only[0];
        // Only a strictly nearer choice replaces the current one, so a tie keeps the earlier
        // entry: with 100, 125, 150, 200, a wanted 175 gives 150.
        for (std::int32_t choice : option.only)
            if (choice != 0 && std::abs(choice - wanted) < std::abs(nearest - wanted))
                nearest = choice;
    }
    prefs.setInt(option.key.name, nearest);
}

}  // namespace player_options
