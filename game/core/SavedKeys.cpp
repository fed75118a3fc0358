/*
 * Reads, writes and clears saved values through key constants, which carry name, type and fallback
 * together; the key's type picks the overload. The checks on the key table and the new game list
 * run while compiling, so a bad list stops the build.
 */
#include "game/core/SavedKeys.h"

namespace saved_keys {

namespace {

// Two entries with one name would share one stored value, and find would return only the first.
constexpr bool namesAreUnique() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kTable.size(); ++j) {
            if (kTable[i].name == kTable[j].name)
                return false;
        }
    }
    return true;
}

constexpr bool isSavedKey(std::string_view name) {
    for (const Entry& e : kTable) {
        if (e.name == name)
            return true;
    }
    return false;
}

constexpr bool newGameDeletesAreSavedKeysOnce() {
    for (std::size_t i = 0; i < kNewGameDeletes.size(); ++i) {
        // Also catches a list shorter than its declared size, since the unfilled names are empty
        // and match no entry.
        if (!isSavedKey(kNewGameDeletes[i]))
            return false;
        for (std::size_t j = i + 1; j < kNewGameDeletes.size(); ++j) {
            if (kNewGameDeletes[i] == kNewGameDeletes[j])
                return false;
        }
    }
    return true;
}

static_assert(namesAreUnique(), "a saved key is listed twice");
static_assert(newGameDeletesAreSavedKeysOnce(), "a new game deletes an unknown key, or one twice");

}  // namespace

std::int32_t read(const engine::PrefStore& prefs, const IntKey& key) {
    return prefs.getInt(key.name, key.fallback);
}

float read(const engine::PrefStore& prefs, const FloatKey& key) {
    return prefs.getFloat(key.name, key.fallback);
}

// The result is a string of its own, so it stays valid when the key is later rewritten or deleted.
std::string read(const engine::PrefStore& prefs, const StringKey& key) {
    return prefs.getString(key.name, key.fallback);
}

void write(engine::PrefStore& prefs, const IntKey& key, std::int32_t value) {
    prefs.setInt(key.name, value);
}

void write(engine::PrefStore& prefs, const FloatKey& key, float value) {
    prefs.setFloat(key.name, value);
}

void write(engine::PrefStore& prefs, const StringKey& key, std::string_view value) {
    prefs.setString(key.name, value);
}

// Deleting needs only the name, so one loop serves keys of different types.
void deleteNewGameKeys(engine::PrefStore& prefs) {
    for (std::string_view name : kNewGameDeletes)
        prefs.deleteKey(name);
}

}  // namespace saved_keys
