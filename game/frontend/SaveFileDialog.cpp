/*
 * Lets the player export, import or restore a save through the platform's kit and tells what came
 * of it. A request that replaces the save goes through ask, which stores it, and Confirm, which
 * runs it; its result then reaches tell. A result that replaced the save is left with the kit
 * while the scene reloads, and the new instance takes it in onStart; other results go to report at
 * once. A file picked on the device arrives later, so onFrame polls for it.
 */
#include "game/frontend/SaveFileDialog.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/WidgetHelpers.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

using engine::SaveKitOutcome;

constexpr std::string_view kLog = "SAVEKIT";

std::string text(std::string_view key) {
    // A key missing from the language file is shown as the key itself.
    return LocalizationManager::textOr(key, key);
}

bool replacedTheSave(SaveKitOutcome outcome) {
    // UnsavedImport counts too, so the menu reloads for it as for a full import.
    return outcome == SaveKitOutcome::Imported || outcome == SaveKitOutcome::UnsavedImport ||
           outcome == SaveKitOutcome::Restored;
}

void setText(const engine::Ref<engine::Text>& label, const std::string& shown) {
    if (label)
        label->setText(shown);
}

}  // namespace

std::string_view SaveFileDialog::outcomeKey(SaveKitOutcome outcome) {
    switch (outcome) {
        case SaveKitOutcome::Exported:
            return "savefile.exported";
        case SaveKitOutcome::NotExported:
            return "savefile.notExported";
        case SaveKitOutcome::Imported:
            return "savefile.imported";
        case SaveKitOutcome::UnsavedImport:
            return "savefile.importedUnsaved";
        case SaveKitOutcome::Restored:
            return "savefile.restored";
        case SaveKitOutcome::Damaged:
            return "savefile.damaged";
        case SaveKitOutcome::Newer:
            return "savefile.fromNewer";
        case SaveKitOutcome::Unreadable:
            break;
    }
    return "savefile.unreadable";
}

engine::SaveKit* SaveFileDialog::kit() const {
    return kit_.get();
}

void SaveFileDialog::onStart() {
    kit_ = engine::SaveKit::of(engine());
    engine::SaveKit* found = kit();
    setShown(entryButton, found != nullptr);
    if (!found)
        return;
    // This may be the result tell kept before the reload. It goes to report, because tell would
    // reload the menu again for a replaced save.
    if (auto result = found->takeResult()) {
        show();
        report(*result);
        return;
    }
    goodSaves_ = found->offersGoodSaves() ? found->goodSaves() : std::vector<engine::SaveCopy>{};
    if (goodSaves_.empty())
        return;
    for (std::size_t row = 0; row < goodRows.size(); ++row) {
        setShown(goodRows[row], row < goodSaves_.size());
        if (row < goodSaves_.size())
            setText(goodLabels[row], fillIn(text("savefile.keptAt"), {goodSaves_[row].label}));
    }
    setText(restoreMessage, text("savefile.restoreText"));
    setShown(mainPanel, false);
    setShown(restoreDialog, true);
}

// The browser's picker answers a while after the tap that opened it.
void SaveFileDialog::onFrame() {
    // Once tell has kept a result for the reloaded menu, polling here could take it first.
    if (reloading_)
        return;
    if (engine::SaveKit* found = kit(); found && found->picksFiles()) {
        if (auto result = found->takeResult())
            tell(*result);
    }
}

void SaveFileDialog::Open() {
    playSound(engine(), &SoundManager::ButtonSound);
    // This stays false when onStart shows the dialog, so Close then uncovers mainPanel instead of
    // openedFrom.
    returnToOpener_ = true;
    show();
}

void SaveFileDialog::show() {
    setShown(openedFrom, false);
    setShown(mainPanel, false);
    setText(message, {});
    firstRow_ = 0;
    showFiles();
    setShown(dialog, true);
}

void SaveFileDialog::Close() {
    playSound(engine(), &SoundManager::ButtonSound);
    setShown(dialog, false);
    setShown(returnToOpener_ ? openedFrom : mainPanel, true);
}

void SaveFileDialog::Export() {
    playSound(engine(), &SoundManager::ButtonSound);
    if (engine::SaveKit* found = kit())
        tell(found->exportSave());
}

void SaveFileDialog::showFiles() {
    engine::SaveKit* found = kit();
    const bool picks = found && found->picksFiles();
    files_ = found && !picks ? found->importable() : std::vector<engine::SaveCopy>{};
    // At least 1, so the division below never divides by zero when no rows are wired.
    const std::size_t page = std::max<std::size_t>(rows.size(), 1);
    // Pulls the first row back to the start of the last page: with 4 rows and 9 files, 12 becomes
    // (9 - 1) / 4 * 4 = 8. With no files it is 0.
    firstRow_ = std::min(firstRow_, files_.empty() ? 0 : (files_.size() - 1) / page * page);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t index = firstRow_ + row;
        setShown(rows[row], index < files_.size());
        if (index < files_.size())
            setText(rowLabels[row], files_[index].label);
    }
    setShown(pickButton, picks);
    setShown(newerButton, firstRow_ > 0);
    setShown(olderButton, firstRow_ + rows.size() < files_.size());
    setShown(noFiles, !picks && files_.empty());
}

void SaveFileDialog::Page(int step) {
    playSound(engine(), &SoundManager::ButtonSound);
    // Going back subtracts at most firstRow_, as an unsigned value below 0 would wrap. Going
    // forward may overshoot; showFiles brings it back.
    if (step < 0)
        firstRow_ -= std::min(firstRow_, rows.size());
    else
        firstRow_ += rows.size();
    showFiles();
}

void SaveFileDialog::Import(std::size_t row) {
    // Row 2 of a page that starts at 4 is files_[6].
    const std::size_t index = firstRow_ + row;
    if (index >= files_.size())
        return;
    ask(Asked::ImportFile, files_[index].id, files_[index].label);
}

void SaveFileDialog::Pick() {
    ask(Asked::PickFile, {}, text("savefile.pickedFile"));
}

void SaveFileDialog::Restore(std::size_t row) {
    if (row >= goodSaves_.size())
        return;
    ask(Asked::RestoreGood, goodSaves_[row].id,
        fillIn(text("savefile.keptAt"), {goodSaves_[row].label}));
}

void SaveFileDialog::ask(Asked what, const std::string& id, const std::string& label) {
    playSound(engine(), &SoundManager::ButtonSound);
    asked_ = what;
    askedId_ = id;
    setText(confirmText, fillIn(text("savefile.confirm"), {label}));
    setShown(confirmDialog, true);
}

void SaveFileDialog::Confirm(bool yes) {
    playSound(engine(), &SoundManager::ButtonSound);
    setShown(confirmDialog, false);
    // Cleared whatever the answer, so a second Confirm finds Nothing and cannot repeat the
    // request.
    const Asked asked = std::exchange(asked_, Asked::Nothing);
    engine::SaveKit* found = kit();
    if (!yes || !found)
        return;
    switch (asked) {
        case Asked::ImportFile:
            tell(found->importCopy(askedId_));
            break;
        case Asked::PickFile:
            // Gives no result here; onFrame hands it to tell once the picker has answered.
            found->pickFile();
            break;
        case Asked::RestoreGood:
            tell(found->restoreGoodSave(askedId_));
            break;
        case Asked::Nothing:
            break;
    }
}

void SaveFileDialog::KeepSalvaged() {
    playSound(engine(), &SoundManager::ButtonSound);
    if (engine::SaveKit* found = kit())
        found->answerOffer();
    setShown(restoreDialog, false);
    setShown(mainPanel, true);
}

void SaveFileDialog::tell(const engine::SaveKitResult& result) {
    engine::SaveKit* found = kit();
    if (replacedTheSave(result.outcome) && found) {
        // Every widget of the menu shows the save brought in; the reloaded menu tells the outcome.
        found->keepResult(result);
        reloading_ = true;
        engine().loadSceneAsync(engine().activeScene().name());
        return;
    }
    report(result);
}

void SaveFileDialog::report(const engine::SaveKitResult& result) {
    const std::string told = fillIn(text(outcomeKey(result.outcome)), {result.where});
    engine().log().debug(kLog, told);
    // While the good saves are offered, the answer belongs in that dialog, and a restore that
    // failed leaves the offer open.
    if (restoreDialog && restoreDialog->activeSelf()) {
        setText(restoreMessage, told);
        return;
    }
    // Both branches rebuild the file list, so a fresh export can appear in it. show also clears
    // the message, which is why the text is set last.
    if (dialog && !dialog->activeSelf())
        show();
    else
        showFiles();
    setText(message, told);
}
