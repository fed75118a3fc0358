#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// The browser's local storage, which outlives the page: items of text by name.
namespace browser_storage {

std::optional<std::string> read(const std::string& name);
// False when the browser refused (storage full, or turned off); `full` tells which.
bool write(const std::string& name, const std::string& text, bool* full = nullptr);
void remove(const std::string& name);

// Bytes of any kind, kept as base64 text under prefix + name; every item under the prefix.
bool writeBytes(const std::string& prefix, const std::string& name, const std::string& bytes);
std::map<std::string, std::string> readAllBytes(const std::string& prefix);

}  // namespace browser_storage

}  // namespace platform
