#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/LocalClock.h"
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

// A moment as a good save says when it was kept: "2026-12-25 18:40".
std::string keptAtText(const engine::LocalDateTime& moment);

// Whether the store was found damaged when it loaded (and its notices have not been taken yet).
bool loadedDamaged(const engine::PrefStore& prefs);

// Keeps the store as the newest good save, kept at `keptAt` ("2026-12-25 18:40"), moving the
// older ones down a slot, when it loaded without damage, holds values and differs from the
// newest copy. False when nothing was kept.
bool keepGoodSave(const engine::PrefStore& prefs, const GoodSaveSlots& slots,
                  std::string_view keptAt, engine::Log& log);

// Files beside the settings database: DATABASE.good-1 to .good-3.
GoodSaveSlots goodSaveFilesBeside(const std::filesystem::path& database);

}  // namespace platform
