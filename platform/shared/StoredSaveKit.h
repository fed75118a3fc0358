#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/SaveKit.h"
#include "platform/shared/GoodSaves.h"

namespace platform {

// What every platform's save kit shares: the good saves in their slots, and bringing a save
// file in (validated before anything is replaced). The platform adds where exports go and where
// imports come from.
class StoredSaveKit : public engine::SaveKit {
public:
    // `damagedAtLoad`: the save this run loaded was damaged (loadedDamaged, read at start-up).
    StoredSaveKit(GoodSaveSlots slots, bool damagedAtLoad);

    std::vector<engine::SaveCopy> goodSaves() override;
    engine::SaveKitResult restoreGoodSave(const std::string& id) override;

protected:
    // Replaces the whole save with a save file's text, or refuses it and touches nothing. The
    // progress it replaces joins the good saves first, unless it loaded damaged.
    engine::SaveKitResult importText(std::string_view text);

private:
    GoodSaveSlots slots_;
    bool damagedAtLoad_;
};

}  // namespace platform
