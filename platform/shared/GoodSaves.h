#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace platform {

// The last kGoodSaves sound saves, each a save file (SaveFile.h), newest first in slots 1 to
// kGoodSaves: what a player goes back to when the current save is damaged, by importing it.
inline constexpr int kGoodSaves = 3;

// Where the copies live (files beside the database, items of the browser's storage).
struct GoodSaveSlots {
    std::function<std::optional<std::string>(int slot)> read;
    std::function<bool(int slot, const std::string& text)> write;
};

// Keeps the store as the newest good save, moving the older ones down a slot, when it loaded
// without damage, holds values and differs from the newest copy. False when nothing was kept.
bool keepGoodSave(const engine::PrefStore& prefs, const GoodSaveSlots& slots, engine::Log& log);

// Files beside the settings database: DATABASE.good-1 to .good-3.
GoodSaveSlots goodSaveFilesBeside(const std::filesystem::path& database);

}  // namespace platform
