/*
 * Checks type and size before opening the file, then reads it whole and checks the size again. The
 * caller's text is assigned only on success and error only on failure.
 */
#include "engine/core/OutsideFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool readOutsideFile(const std::filesystem::path& file, std::uintmax_t mostBytes, std::string& text,
                     std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || status.type() != std::filesystem::file_type::regular) {
        error = file.string() + " is no regular file";
        return false;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > mostBytes) {
        error = file.string() + " is larger than " + std::to_string(mostBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // The file may have grown since its size was taken.
    if (!in || content.tellp() > static_cast<std::streamoff>(mostBytes)) {
        error = "cannot read " + file.string();
        return false;
    }
    text = content.str();
    return true;
}

}  // namespace engine
