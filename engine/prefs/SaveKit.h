#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// What came of a request to the save kit; the game says it in the player's language.
enum class SaveKitOutcome {
    // The save was written to `where`.
    Exported,
    // The export could not be written.
    NotExported,
    // The save now holds the chosen file (or kept save); `UnsavedImport` when it could not be
    // written yet and waits in memory for the next save.
    Imported,
    UnsavedImport,
    // A kept good save is back.
    Restored,
    // Refused, the save untouched: the file is damaged or no save, comes from a newer game, or
    // could not be read at all.
    Damaged,
    Newer,
    Unreadable,
};

struct SaveKitResult {
    SaveKitOutcome outcome = SaveKitOutcome::Unreadable;
    // Where an export went, as the player finds it (a path, or the downloaded file's name).
    std::string where;
};

// A save the player can bring back: a file in the export folder or one of the kept good saves.
struct SaveCopy {
    // What the kit knows it by; only ids it listed itself are accepted back.
    std::string id;
    // What the player reads: the file's name, or the time it was kept.
    std::string label;
};

// Carrying the whole save to a file and back, and the last good saves kept by the platform. The
// platform adds one to an object kept across scenes; the main menu finds it there, and offers
// nothing where none is installed.
class SaveKit : public Component {
public:
    static constexpr const char* kObjectName = "SaveKit";

    // The kit of this run, or nullptr.
    static SaveKit* of(Engine& engine);

    virtual SaveKitResult exportSave() = 0;

    // Whether importing asks the device for a file (the browser's picker): its result then
    // arrives later through takeResult(). Otherwise the player picks one of importable().
    virtual bool picksFiles() const { return false; }
    virtual void pickFile() {}
    // Files the player may import, newest first.
    virtual std::vector<SaveCopy> importable() = 0;
    virtual SaveKitResult importCopy(const std::string& id) = 0;

    // The good saves kept before this run, newest first.
    virtual std::vector<SaveCopy> goodSaves() = 0;
    virtual SaveKitResult restoreGoodSave(const std::string& id) = 0;

    // Whether the save was found damaged when this run loaded it, and the player has not yet
    // answered the offer of the good saves.
    bool offersGoodSaves() const { return damagedAtLoad_ && !offerAnswered_; }
    void answerOffer() { offerAnswered_ = true; }

    // A result to tell the player that the scene shown when it came could not (an import
    // reloads the menu; the browser's picker answers later). Taken once.
    void keepResult(SaveKitResult result) { pending_ = std::move(result); }
    std::optional<SaveKitResult> takeResult() { return std::exchange(pending_, std::nullopt); }

protected:
    void setDamagedAtLoad(bool damaged) { damagedAtLoad_ = damaged; }

private:
    bool damagedAtLoad_ = false;
    bool offerAnswered_ = false;
    std::optional<SaveKitResult> pending_;
};

}  // namespace engine
