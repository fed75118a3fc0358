#pragma once

#include <string_view>

#include "platform/shared/StoredSaveKit.h"

namespace engine {
class Engine;
}

namespace platform {

// The browser's save kit: an export is a download of the save file, an import the file the
// player picks in the browser's file picker (its text comes back a moment later, checked like
// any import), and the good saves are items of local storage.
class BrowserSaveKit : public StoredSaveKit {
public:
    explicit BrowserSaveKit(bool damagedAtLoad);

    engine::SaveKitResult exportSave() override;
    bool picksFiles() const override { return true; }
    void pickFile() override;
    std::vector<engine::SaveCopy> importable() override { return {}; }
    engine::SaveKitResult importCopy(const std::string& id) override;

    // The picked file's text, or nothing when it could not be read (too large, unreadable).
    void importPicked(const std::string* text);
};

// Adds the browser's kit to the engine's kept objects. Call it once the store has loaded.
void installBrowserSaveKit(engine::Engine& engine);

}  // namespace platform
