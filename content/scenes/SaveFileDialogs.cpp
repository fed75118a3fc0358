// The main menu's save file dialogs: export and import, the question before the current progress
// is replaced, and the good saves offered when the save loaded damaged. Each starts hidden.

#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/MainMenuScreen.h"
#include "content/scenes/MenuSheet.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/SaveFileDialog.h"

using ui_parts::Area;

namespace {

// Widgets keep a margin of 24 on each side, which leaves 708 of the 756 for a full-width line.
// Three foot buttons 200 wide at 24, 278 and 532 have gaps of 54 and end at 732, the right margin.
constexpr MenuSheet kWide{{756, 320}};
// The same margin of 24 leaves 372 of the 420: two buttons 174 wide with 24 between them.
constexpr MenuSheet kSmall{{420, 220}};
constexpr float kFootTop = 252, kFootHeight = 48;
// The list of files on the right, a column of rows a thumb's height apart.
constexpr float kListLeft = 308, kListWidth = 424, kListTop = 56, kRowHeight = 44, kRowStep = 50;
// Rows start at 56, 106 and 156, and the last ends at 200, just above the message line at 204. A
// fourth row would run into the message.
constexpr int kListRows = 3;

// The label of a button built with neither key nor sign, which the dialog fills.
engine::Text& buttonLabel(engine::Button& button) {
    // Needs a button with a child "Text" that carries a Text component, since both are
    // dereferenced directly.
    return *button.object().find("Text")->get<engine::Text>();
}

// Builds the export side on the left and the file list on the right. Widgets the dialog has to
// reach later are stored in `d`; those with a fixed text and handler, such as export and close,
// are not.
void buildFileDialog(engine::Object& canvas, SaveFileDialog& d) {
    engine::Object& dialog = kWide.hiddenDialog(canvas, "SaveFileDlg");
    d.dialog = dialog;
    kWide.title(dialog, "savefile.title");
    ui_parts::iconButton(dialog, "ExportButton", "savefile.export", "Scroll",
                         kWide.at(24, kListTop, 260, 48),
                         handlerOf(d, [](SaveFileDialog& s) { s.Export(); }));
    ui_parts::label(dialog, "Intro", "savefile.intro", kWide.at(24, 112, 260, 88));
    for (int row = 0; row < kListRows; ++row) {
        // The row number is captured by value because the handler runs long after the loop
        // variable is gone. It is the row on screen, 0 to 2, not a position in the whole list of
        // files.
        engine::Button& file = ui_parts::iconButton(
            dialog, "File" + std::to_string(row), "", "",
            kWide.at(kListLeft, kListTop + kRowStep * static_cast<float>(row), kListWidth,
                     kRowHeight),
            handlerOf(d, [row](SaveFileDialog& s) { s.Import(static_cast<std::size_t>(row)); }),
            theme::Face::Card);
        // Both lists grow together, so one index finds a row, its label and the number its handler
        // passes to Import.
        d.rows.push_back(file.object());
        d.rowLabels.push_back(buttonLabel(file));
    }
    // Covers the same area as the rows, three steps of 50 high, so the two would overlap if shown
    // together.
    d.noFiles = ui_parts::label(dialog, "NoFiles", "savefile.none",
                                kWide.at(kListLeft, kListTop, kListWidth, kRowStep * 3))
                    .object();
    // Also starts at the top of the list's column, over the first row.
    d.pickButton = ui_parts::iconButton(dialog, "PickButton", "savefile.pick", "Chest",
                                        kWide.at(kListLeft, kListTop, kListWidth, 48),
                                        handlerOf(d, [](SaveFileDialog& s) { s.Pick(); }))
                       .object();
    d.message = ui_parts::plainLabel(dialog, "Message", kWide.at(24, 204, 708, 44));
    // Page takes a step, not a page number: -1 towards the newer files, 1 towards the older.
    d.newerButton = ui_parts::button(dialog, "NewerButton", "savefile.newer",
                                     kWide.at(24, kFootTop, 200, kFootHeight),
                                     handlerOf(d, [](SaveFileDialog& s) { s.Page(-1); }))
                        .object();
    ui_parts::iconButton(dialog, "CloseButton", "common.close", "Close",
                         kWide.at(278, kFootTop, 200, kFootHeight),
                         handlerOf(d, [](SaveFileDialog& s) { s.Close(); }), theme::Face::Card);
    d.olderButton = ui_parts::button(dialog, "OlderButton", "savefile.older",
                                     kWide.at(532, kFootTop, 200, kFootHeight),
                                     handlerOf(d, [](SaveFileDialog& s) { s.Page(1); }))
                        .object();
}

// Adds one card for each good save, up to `goodSaves`. Cards 220 wide at steps of 244 start at 24,
// 268 and 512, and the third ends at 732, the right margin. A fourth would start at 756, off the
// sheet, so more than three needs another layout.
void buildRestoreDialog(engine::Object& canvas, SaveFileDialog& d, int goodSaves) {
    engine::Object& dialog = kWide.hiddenDialog(canvas, "RestoreDlg");
    d.restoreDialog = dialog;
    kWide.title(dialog, "savefile.restoreTitle");
    d.restoreMessage = ui_parts::plainLabel(dialog, "Message", kWide.at(24, 52, 708, 52));
    // Side by side, the newest on the left.
    constexpr float kCardWidth = 220, kCardStep = 244;
    for (int slot = 0; slot < goodSaves; ++slot) {
        // As with the file rows, the slot is captured by value and equals the card's index in
        // goodRows and goodLabels.
        engine::Button& kept = ui_parts::iconButton(
            dialog, "Kept" + std::to_string(slot), "", "",
            kWide.at(24 + kCardStep * static_cast<float>(slot), 116, kCardWidth, 64),
            handlerOf(d, [slot](SaveFileDialog& s) { s.Restore(static_cast<std::size_t>(slot)); }),
            theme::Face::Card);
        d.goodRows.push_back(kept.object());
        d.goodLabels.push_back(buttonLabel(kept));
    }
    // There is no close button here: the dialog is left by choosing a card or by playing on with
    // what was salvaged.
    ui_parts::iconButton(dialog, "PlayOnButton", "savefile.playOn", "Play",
                         kWide.at(278, kFootTop, 200, kFootHeight),
                         handlerOf(d, [](SaveFileDialog& s) { s.KeepSalvaged(); }));
}

// Both answers go through Confirm, with true for yes and false for no, so the dialog learns of a
// refusal as well. The question's text has no language key here and is filled through confirmText.
void buildConfirmDialog(engine::Object& canvas, SaveFileDialog& d) {
    engine::Object& dialog = kSmall.hiddenDialog(canvas, "SaveConfirmDlg");
    d.confirmDialog = dialog;
    kSmall.title(dialog, "savefile.confirmTitle");
    d.confirmText = ui_parts::plainLabel(dialog, "Question", kSmall.at(24, 52, 372, 84));
    ui_parts::iconButton(
        dialog, "YesButton", "common.yes", "Yes", kSmall.at(24, 148, 174, kFootHeight),
        handlerOf(d, [](SaveFileDialog& s) { s.Confirm(true); }), theme::Face::Card);
    ui_parts::iconButton(dialog, "NoButton", "common.no", "Close",
                         kSmall.at(222, 148, 174, kFootHeight),
                         handlerOf(d, [](SaveFileDialog& s) { s.Confirm(false); }));
}

}  // namespace

// The component is made first because the handlers and stored references of all three dialogs bind
// to it. It lives on an object of its own, not on a dialog that starts hidden. CloseThings and
// Graphicdlg are read from the controller here, so the menu has to set them before this call.
void buildSaveFileDialogs(engine::Object& canvas, MainMenuController& m) {
    auto& d = canvas.scene().createObject("SaveFiles").add<SaveFileDialog>();
    d.mainPanel = m.CloseThings;
    // Opened from the settings dialog, beside its other buttons at the foot.
    if (engine::Object* settings = m.Graphicdlg.get()) {
        // Without a settings dialog only the entry button is left out; the three dialogs are still
        // built.
        d.openedFrom = *settings;
        // Placed by the wide sheet's measures although its parent is the settings dialog, so it
        // takes the same area as OlderButton does in the file dialog.
        engine::Object& entry = ui_parts::button(*settings, "SaveFileButton", "savefile.title",
                                                 kWide.at(532, kFootTop, 200, kFootHeight),
                                                 handlerOf(d, [](SaveFileDialog& s) { s.Open(); }))
                                    .object();
        // The disk goes after the label, which stays the button's first child.
        ui_parts::addSign(entry, "Save", true);
        d.entryButton = entry;
    }
    buildFileDialog(canvas, d);
    // As many as the platforms keep.
    constexpr int kGoodSavesShown = 3;
    buildRestoreDialog(canvas, d, kGoodSavesShown);
    buildConfirmDialog(canvas, d);
}
