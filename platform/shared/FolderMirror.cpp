/*
 * Copies a flat folder to a key-value store and back, with stored_ as the record of what the store
 * holds. restore() fills the folder and that record from the stored files; sync() compares the
 * folder with the record and passes only the differences to store_. Call restore() before the
 * first sync(), or every file counts as new and stored names absent from the folder are not
 * forgotten.
 */
#include "platform/shared/FolderMirror.h"

#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"

namespace platform {

namespace {

std::optional<std::string> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names from the store become paths only when they are plain file names.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

FolderMirror::FolderMirror(std::filesystem::path folder, Store store, engine::Log& log)
    : folder_(std::move(folder)), store_(std::move(store)), log_(log) {}

void FolderMirror::restore(const std::map<std::string, std::string>& stored) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    for (const auto& [name, bytes] : stored) {
        if (!plainName(name)) {
            log_.warning("FILES", "stored file \"" + name + "\" has no plain name; skipped");
            continue;
        }
        std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) {
            log_.error("FILES", "cannot write back " + name);
            continue;
        }
        // Recorded only after the write: a skipped name stays out of stored_, so sync() does not
        // take its absence from the folder for a deletion.
        stored_[name] = bytes;
    }
}

void FolderMirror::sync() {
    std::set<std::string> present;
    std::error_code ec;
    std::filesystem::directory_iterator files(folder_, ec);
    if (ec) {
        // An unreadable folder is no reason to forget what was stored.
        log_.error("FILES", "cannot read " + folder_.string() + ": " + ec.message());
        return;
    }
    for (const auto& entry : files) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        const auto bytes = readBytes(entry.path());
        if (!bytes)
            continue;
        present.insert(name);
        const auto known = stored_.find(name);
        if (known != stored_.end() && known->second == *bytes)
            continue;
        // The record changes only when the store accepts, so a refused file still differs at the
        // next sync() and is offered again.
        if (store_(name, *bytes))
            stored_[name] = *bytes;
        else
            log_.error("FILES", "cannot keep " + name + " (storage full); tried again later");
    }
    // A refused removal keeps its entry for the next sync(). erase() returns the following
    // iterator, so that branch must not advance it again.
    for (auto it = stored_.begin(); it != stored_.end();) {
        if (present.count(it->first) == 0 && store_(it->first, std::nullopt))
            it = stored_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform
