#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/prefs/SaveKit.h"
#include "engine/ui/Text.h"

// The main menu's save file dialogs, over the platform's save kit (engine::SaveKit): export the
// save, import one (a list of the files the kit offers, or the device's file picker), each import
// confirmed first since it replaces the current progress; and, when the save was found damaged at
// start-up, the offer of the kept good saves. Every outcome is told in the player's language. A
// successful import reloads the menu, so every widget shows the save brought in; the outcome is
// told there. Without a kit the entry button is hidden. The fields are wired by the scene.
class SaveFileDialog : public engine::Behaviour {
public:
    // ---- The save file dialog ----
    engine::Ref<engine::Object> dialog;
    // Shown again when the dialog closes: the dialog it was opened from.
    engine::Ref<engine::Object> openedFrom;
    // The menu's main panel, hidden while a dialog of these is up.
    engine::Ref<engine::Object> mainPanel;
    // The button that opens the dialog, hidden where the platform has no kit.
    engine::Ref<engine::Object> entryButton;
    // What came of the last request, or how importing works.
    engine::Ref<engine::Text> message;
    // The files offered for import, a page at a time, each a button with its label; the page
    // turns with the two arrows. `pickButton` stands in for them where the device picks files.
    std::vector<engine::Ref<engine::Object>> rows;
    std::vector<engine::Ref<engine::Text>> rowLabels;
    engine::Ref<engine::Object> newerButton, olderButton, pickButton;
    // Says that there is nothing to import yet, in place of the list.
    engine::Ref<engine::Object> noFiles;

    // ---- Replacing the current progress: asked first ----
    engine::Ref<engine::Object> confirmDialog;
    engine::Ref<engine::Text> confirmText;

    // ---- The good saves, offered when the save loaded damaged ----
    engine::Ref<engine::Object> restoreDialog;
    std::vector<engine::Ref<engine::Object>> goodRows;
    std::vector<engine::Ref<engine::Text>> goodLabels;
    engine::Ref<engine::Text> restoreMessage;

    // The language file's key of what the player is told of an outcome.
    static std::string_view outcomeKey(engine::SaveKitOutcome outcome);

    void Open();
    void Close();
    void Export();
    // A row of the list (from 0 on the shown page), or the picker: asks before replacing.
    void Import(std::size_t row);
    void Pick();
    // Pages through the list: -1 newer files, +1 older ones.
    void Page(int step);
    void Confirm(bool yes);
    // A good save's row: asks before replacing.
    void Restore(std::size_t row);
    // Plays on with what was salvaged of the damaged save.
    void KeepSalvaged();

protected:
    void onStart() override;
    void onFrame() override;

private:
    // What the confirmation waits to do.
    enum class Asked { Nothing, ImportFile, PickFile, RestoreGood };

    engine::SaveKit* kit() const;
    void show();
    void showFiles();
    void ask(Asked what, const std::string& id, const std::string& label);
    // Reloads the menu after the save was replaced, else shows the outcome (report).
    void tell(const engine::SaveKitResult& result);
    void report(const engine::SaveKitResult& result);

    // The platform's kit, found once when the menu starts.
    engine::Ref<engine::SaveKit> kit_;
    std::vector<engine::SaveCopy> files_, goodSaves_;
    std::size_t firstRow_ = 0;
    Asked asked_ = Asked::Nothing;
    std::string askedId_;
    // Whether closing goes back to the dialog it was opened from (not when the menu opened it).
    bool returnToOpener_ = false;
    // Set once an import has started the menu's reload.
    bool reloading_ = false;
};
