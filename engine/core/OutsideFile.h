#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Reads a file named from outside the program (a script, a save to import). Only a regular file
// of at most `mostBytes` is read: a folder would read as empty, a device would never end. False,
// with `error`, otherwise.
bool readOutsideFile(const std::filesystem::path& file, std::uintmax_t mostBytes, std::string& text,
                     std::string& error);

}  // namespace engine
