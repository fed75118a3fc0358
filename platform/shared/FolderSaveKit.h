#pragma once

#include <filesystem>

#include "platform/shared/StoredSaveKit.h"

namespace engine {
class Engine;
}

namespace platform {

// The desktop's save kit: exports are files in one folder of the data folder, named by the time
// they were made, and importing offers the save files found in that folder (the player copies a
// file there from another device). Only files of the folder itself are read: a name never leads
// out of it.
class FolderSaveKit : public StoredSaveKit {
public:
    static constexpr const char* kFolderName = "exports";

    FolderSaveKit(std::filesystem::path folder, GoodSaveSlots slots, bool damagedAtLoad);

    engine::SaveKitResult exportSave() override;
    std::vector<engine::SaveCopy> importable() override;
    engine::SaveKitResult importCopy(const std::string& id) override;

private:
    std::filesystem::path folder_;
};

// Adds the kit of the data folder to the engine's kept objects: exports in DATA/exports, the good
// saves beside the settings database. Call it once the store has loaded, before play.
void installFolderSaveKit(engine::Engine& engine, const std::filesystem::path& dataFolder);

}  // namespace platform
