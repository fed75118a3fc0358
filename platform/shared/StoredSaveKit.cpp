/*
 * Lists the kept saves and replaces the live store with a save's text. Bringing back a slot goes
 * through the same importText as a file from outside, so both are checked first and both keep the
 * outgoing progress.
 */
#include "platform/shared/StoredSaveKit.h"

#include "engine/core/Engine.h"
#include "platform/shared/SaveFile.h"

namespace platform {

namespace {

using engine::SaveKitOutcome;

// Notices about the damage of a save that has just been replaced no longer hold.
void forgetDamage(engine::PrefStore& prefs) {
    using Kind = engine::SaveNotice::Kind;
    for (engine::SaveNotice& notice : prefs.takeNotices()) {
        if (notice.kind != Kind::Damaged && notice.kind != Kind::Emptied)
            prefs.notify(std::move(notice));
    }
}

}  // namespace

StoredSaveKit::StoredSaveKit(GoodSaveSlots slots, bool damagedAtLoad)
    : slots_(std::move(slots)), damagedAtLoad_(damagedAtLoad) {
    setDamagedAtLoad(damagedAtLoad);
}

std::vector<engine::SaveCopy> StoredSaveKit::goodSaves() {
    std::vector<engine::SaveCopy> copies;
    // Slots count from 1, and the slot's number as text is the id that restoreGoodSave matches.
    // Empty slots are left out.
    for (int slot = 1; slot <= kGoodSaves; ++slot) {
        if (const auto text = slots_.read(slot))
            copies.push_back({std::to_string(slot), save_file::keptAtOf(*text)});
    }
    return copies;
}

engine::SaveKitResult StoredSaveKit::restoreGoodSave(const std::string& id) {
    for (int slot = 1; slot <= kGoodSaves; ++slot) {
        if (id != std::to_string(slot))
            continue;
        // A matching slot that is empty falls through to the warning below, as an unknown id does.
        if (const auto text = slots_.read(slot)) {
            engine::SaveKitResult result = importText(*text);
            // Only a success is renamed; a refusal or an UnsavedImport passes through unchanged.
            if (result.outcome == SaveKitOutcome::Imported)
                result.outcome = SaveKitOutcome::Restored;
            return result;
        }
    }
    engine().log().warning("PREFS", "no kept save \"" + id + "\" to bring back");
    return {SaveKitOutcome::Unreadable, {}};
}

engine::SaveKitResult StoredSaveKit::importText(std::string_view text) {
    engine::PrefStore& prefs = engine().prefs();
    std::string error;
    SaveKitOutcome refused = SaveKitOutcome::Damaged;
    // A trial read whose values are dropped: a bad text has to be refused before keepGoodSave
    // touches the slots.
    if (!save_file::read(text, error, &refused)) {
        engine().log().warning("PREFS", "import refused: " + error);
        return {refused, {}};
    }
    // Has to come before the import, which overwrites the values being kept.
    if (!damagedAtLoad_)
        keepGoodSave(prefs, slots_, keptAtText(engine().app().clock().now()), engine().log());
    const bool imported = save_file::import(prefs, text, error, &refused);
    // Also done when saving failed, since the store then holds the new values in memory.
    forgetDamage(prefs);
    damagedAtLoad_ = false;
    answerOffer();
    if (!imported) {
        engine().log().warning("PREFS", error);
        return {SaveKitOutcome::UnsavedImport, {}};
    }
    return {SaveKitOutcome::Imported, {}};
}

}  // namespace platform
