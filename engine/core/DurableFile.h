#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `bytes` in one step that survives a crash or a power loss: a temporary file
// beside it is written and synced, renamed over it, and the folder synced. Either the old or the
// new content is found afterwards, never a mix. False (with `error`) when it could not be done;
// the old file is then untouched.
bool writeFileDurably(const std::filesystem::path& file, std::string_view bytes,
                      std::string& error);

// Makes a creation, a rename or a removal in the file's folder survive a power loss.
void syncFolderOf(const std::filesystem::path& file);

}  // namespace engine
