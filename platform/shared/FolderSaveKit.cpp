/*
 * Writes the settings store to time-named save files in one folder and reads back files found
 * there. exportSave() picks an unused name and writes the store's current values; importable()
 * lists the folder's save files, newest first, and importCopy() accepts an id only from a fresh
 * such list before handing the text to importText(). installFolderSaveKit() puts the kit on an
 * object of the persistent scene, with the good-save slots beside the database.
 */
#include "platform/shared/FolderSaveKit.h"

#include <algorithm>
#include <system_error>

#include "engine/core/DurableFile.h"
#include "engine/core/Engine.h"
#include "engine/core/OutsideFile.h"
#include "platform/Platform.h"
#include "platform/shared/SaveFile.h"

namespace platform {

namespace {

using engine::SaveKitOutcome;
namespace fs = std::filesystem;

}  // namespace

FolderSaveKit::FolderSaveKit(fs::path folder, GoodSaveSlots slots, bool damagedAtLoad)
    : StoredSaveKit(std::move(slots), damagedAtLoad), folder_(std::move(folder)) {}

engine::SaveKitResult FolderSaveKit::exportSave() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const engine::LocalDateTime now = engine().app().clock().now();
    // Copy 1 carries no number, so a second export within the same second gets the same name with
    // -2 before the extension, and a third gets -3.
    fs::path file = folder_ / save_file::fileName(now, 1);
    for (int copy = 2; fs::exists(file, ec); ++copy)
        file = folder_ / save_file::fileName(now, copy);
    std::string error;
    if (!engine::writeFileDurably(file, save_file::write(engine().prefs()), error)) {
        engine().log().warning("PREFS", "cannot export the save: " + error);
        return {SaveKitOutcome::NotExported, {}};
    }
    return {SaveKitOutcome::Exported, file.string()};
}

std::vector<engine::SaveCopy> FolderSaveKit::importable() {
    struct Found {
        fs::file_time_type written;
        std::string name;
    };
    std::vector<Found> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // Links could lead out of the folder: only its own plain files are offered.
        std::error_code kind;
        // is_regular_file() follows links and is true for a link to a file, so the is_symlink()
        // test is needed as well.
        if (!it->is_regular_file(kind) || it->is_symlink(kind) ||
            it->path().extension() != save_file::kExtension)
            continue;
        found.push_back({it->last_write_time(kind), it->path().filename().string()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written > b.written : a.name > b.name;
    });
    std::vector<engine::SaveCopy> copies;
    for (const Found& f : found)
        copies.push_back({f.name, f.name});
    return copies;
}

engine::SaveKitResult FolderSaveKit::importCopy(const std::string& id) {
    // The id is joined to the folder path below, so it must equal a listed name: "../x" is never
    // listed and is refused here.
    const auto listed = importable();
    const bool known = std::any_of(listed.begin(), listed.end(),
                                   [&id](const engine::SaveCopy& c) { return c.id == id; });
    std::string text, error;
    if (!known) {
        engine().log().warning("PREFS", "no save file \"" + id + "\" in " + folder_.string());
        return {SaveKitOutcome::Unreadable, {}};
    }
    if (!engine::readOutsideFile(folder_ / id, save_file::kMostBytes, text, error)) {
        engine().log().warning("PREFS", "cannot read " + id + ": " + error);
        return {SaveKitOutcome::Unreadable, {}};
    }
    return importText(text);
}

void installFolderSaveKit(engine::Engine& engine, const fs::path& dataFolder) {
    // loadedDamaged() looks at the notices still in the store, so the kit must be added before
    // they are taken.
    engine.persistentScene()
        .createObject(engine::SaveKit::kObjectName)
        .add<FolderSaveKit>(dataFolder / FolderSaveKit::kFolderName,
                            goodSaveFilesBeside(prefsDatabasePath(dataFolder)),
                            loadedDamaged(engine.prefs()));
}

}  // namespace platform
