/*
 * Gives a benchmark its own uniquely named directory for as long as the object lives, and the path
 * of a settings database inside it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

// A folder under the system temp dir holding one settings file, removed afterwards.
struct BenchDir {
    explicit BenchDir(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        // mkdtemp fills in the X's in place, so pattern is the real name only once it succeeds;
        // otherwise path stays empty and the destructor deletes nothing.
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::string file() const { return (std::filesystem::path(path) / "prefs.db").string(); }
    std::string path;
};
