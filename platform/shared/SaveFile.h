#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace platform {

// The whole save as one file, to keep or to carry to another device:
// {"tidewild-save": 1, "values": {"Mission": {"int": 7}, ...}}.
namespace save_file {

// The format written here; a file of a higher number comes from a newer game.
inline constexpr std::int64_t kFormat = 1;
// Far above any real save; a larger file is refused unread.
inline constexpr std::size_t kMostBytes = 64u << 20;

// The file's text for every value of the store.
std::string write(const engine::PrefStore& prefs);

// Every value of a save file; nothing, with `error` for the player, when the text is no save
// file, is damaged anywhere, or comes from a newer format.
std::optional<std::map<std::string, engine::PrefValue>> read(std::string_view text,
                                                             std::string& error);

// Replaces the whole store with the file's values and saves. A file that does not read leaves
// the store untouched.
bool import(engine::PrefStore& prefs, std::string_view text, std::string& error);

}  // namespace save_file

}  // namespace platform
