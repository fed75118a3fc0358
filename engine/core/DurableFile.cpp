/*
 * Saves bytes by filling a sibling file and renaming it over the target. On POSIX the data is
 * synced before the rename and the folder after it, in that order, so the new name never reaches
 * the disk ahead of its content. Windows writes through a stream, and its folder step does
 * nothing.
 */
#include "engine/core/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(_WIN32)
#include <fstream>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

namespace fs = std::filesystem;

void syncFolderOf(const fs::path& file) {
#if !defined(_WIN32)
    fs::path dir = file.parent_path();
    // A bare name such as "save.dat" has an empty parent path, and open needs a real folder to
    // name.
    if (dir.empty())
        dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)file;
#endif
}

bool writeFileDurably(const fs::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    if (!file.parent_path().empty())
        fs::create_directories(file.parent_path(), ec);
    fs::path temporary = file;
    // Appending keeps the full name, so "a.json" becomes "a.json.tmp" in the same folder, where a
    // rename can replace the target directly.
    temporary += ".tmp";
#if defined(_WIN32)
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
#else
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    bool written = true;
    // A write may take fewer bytes than asked: with 10 left and a return of 4, the next round
    // offers the remaining 6. Empty input skips the loop and still gets synced.
    while (left > 0 && written) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (written) {
            at += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    written = written && ::fsync(fd) == 0;
    // Saved at once, because close may change errno before the message is built.
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(writeErrno);
        fs::remove(temporary, ec);
        return false;
    }
#endif
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + ": " + ec.message();
        // The message above is built first, since this call overwrites ec.
        fs::remove(temporary, ec);
        return false;
    }
    syncFolderOf(file);
    return true;
}

}  // namespace engine
