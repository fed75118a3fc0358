#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Log;
}

namespace platform {

// Keeps the files of a folder in a store that outlives the page (the browser's local storage),
// where the folder itself does not. At start the stored files are written back into the folder;
// sync() then stores each file that changed since, and forgets the ones deleted.
class FolderMirror {
public:
    // Stores a file's bytes under its name, or forgets the name when there are none; false when
    // the store refused (full).
    using Store = std::function<bool(const std::string& name, const std::optional<std::string>&)>;

    FolderMirror(std::filesystem::path folder, Store store, engine::Log& log);

    // Writes the stored files into the folder, and takes them as already stored.
    void restore(const std::map<std::string, std::string>& stored);
    // Stores what changed since the last sync (only the folder's own files, not subfolders).
    void sync();

private:
    std::filesystem::path folder_;
    Store store_;
    engine::Log& log_;
    std::map<std::string, std::string> stored_;  // name to the bytes last stored
};

}  // namespace platform
