#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/LocalClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SaveKit.h"

namespace platform {

// The whole save as one file, to keep or to carry to another device:
// {"tidewild-save": 1, "values": {"Mission": {"int": 7}, ...}}.
namespace save_file {

// The format written here; a file of a higher number comes from a newer game.
inline constexpr std::int64_t kFormat = 1;
// Far above any real save; a larger file is refused unread.
inline constexpr std::size_t kMostBytes = 64u << 20;

// What a save file's name ends in.
inline constexpr std::string_view kExtension = ".json";
// An exported file's name, by the time it was made: "tidewild-20261225-184012.json", or with
// "-2", "-3", ... for a later copy in the same second. Sorts by time; means the same on every
// system.
std::string fileName(const engine::LocalDateTime& at, int copy = 1);

// The file's text for every value of the store; a kept good save also says when it was kept
// ("2026-12-25 18:40").
std::string write(const engine::PrefStore& prefs, std::string_view keptAt = {});
// When a save file was kept, or "" when it does not say.
std::string keptAtOf(std::string_view text);

// Every value of a save file; nothing, with `error` for the log and `refused` (when given) for
// the player, when the text is no save file, is damaged anywhere (Damaged), comes from a newer
// format (Newer) or is too large (Unreadable).
std::optional<std::map<std::string, engine::PrefValue>> read(
    std::string_view text, std::string& error, engine::SaveKitOutcome* refused = nullptr);

// Replaces the whole store with the file's values and saves. A file that does not read leaves
// the store untouched. When the store cannot save, it holds the file's values in memory for the
// next save and `refused` is UnsavedImport.
bool import(engine::PrefStore& prefs, std::string_view text, std::string& error,
            engine::SaveKitOutcome* refused = nullptr);

}  // namespace save_file

}  // namespace platform
