/*
 * Stores text in a file so that a failed save leaves the earlier content in place. Save checks the
 * folder and name with usable, lets validateFile create an empty file when there is none, and
 * hands the JSON text to replaceFile, which goes through a temporary file and a rename. Get takes
 * the same first two steps and then reads through readRecord and readJson. Failures show up in the
 * log and as a false or empty return.
 */
#include "game/inventory/DataStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr const char* kModule = "DATA";

// Closes the descriptor it holds when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, reporting whether the close (which may flush) succeeded.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Loops because write may accept part of the text: if it takes 4 of 10 bytes, the next round
// offers the remaining 6. An interrupted call is simply repeated.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads errno, so it has to be called before any other system call can overwrite the reason.
// Returns false so that callers can return its result directly.
bool fail(engine::Log& log, const std::string& step, const std::filesystem::path& where) {
    log.error(kModule, "cannot save: " + step + " " + where.string() + ": " + std::strerror(errno));
    return false;
}

}  // namespace

std::filesystem::path DataStorage::path() const {
    return engine().app().dataFolder() / gameDataFileName;
}

bool DataStorage::usable() const {
    if (engine().app().dataFolder().empty()) {
        engine().log().error(kModule, "there is no persistent data folder");
        return false;
    }
    const std::filesystem::path name(gameDataFileName);
    // A name such as "a/b.json" differs from its own last part and is refused, which keeps the
    // file directly in the data folder. The two dot names equal their last part and need their own
    // test.
    if (name.empty() || name != name.filename() || name == "." || name == "..") {
        engine().log().error(kModule, "\"" + gameDataFileName + "\" is not a plain file name");
        return false;
    }
    return true;
}

void DataStorage::validateFile() {
    if (!usable())
        return;
    std::error_code ec;
    // The error code is not examined, since a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(engine().app().dataFolder(), ec);
    // O_EXCL makes creation and the existence test one step: an existing file gives EEXIST, counts
    // as success and keeps its content.
    const FileDescriptor fd(::open(path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0 && errno != EEXIST) {
        engine().log().error(kModule,
                             "cannot create " + path().string() + ": " + std::strerror(errno));
    }
}

std::optional<nlohmann::json> DataStorage::readJson(const std::filesystem::path& file,
                                                    engine::Log& log) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened also ends here, because opening sets the fail bit.
    if (!in.good() && !in.eof()) {
        log.error(kModule, "cannot read " + file.string() + "; a new record");
        return std::nullopt;
    }
    // validateFile creates empty files, so no text means no save yet and is not logged as an
    // error.
    if (text.empty()) {
        log.debug(kModule, file.filename().string() + " has not been saved yet; a new record");
        return std::nullopt;
    }
    std::string error;
    auto json = parseJsonText(text, error);
    if (!json)
        reportDamaged(file, error, log);
    return json;
}

void DataStorage::reportDamaged(const std::filesystem::path& file, const std::string& why,
                                engine::Log& log) {
    log.error(kModule, file.filename().string() + " is damaged (" + why + "); a new record");
}

std::filesystem::path DataStorage::temporaryPathFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appends to the name itself, giving "data.json.tmp" in the same folder; a rename is atomic
    // only within one file system.
    temporary += ".tmp";
    return temporary;
}

bool DataStorage::replaceFile(const std::filesystem::path& file, std::string_view text,
                              engine::Log& log) {
    const std::filesystem::path temporary = temporaryPathFor(file);
    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0)
        return fail(log, "create", temporary);
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    const bool written = writeAll(out.get(), text) && ::fsync(out.get()) == 0;
    if (!written || !out.close()) {
        // Logged before the unlink, which could change errno.
        fail(log, "write", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        fail(log, "replace", file);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is in place; flushing the folder makes it survive a power cut.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a warning, as the new content is already in place under the final name.
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        log.warning(kModule, "saved, but could not flush the folder " + folder.string() + ": " +
                                 std::strerror(errno));
    }
    return true;
}
