// The mission's end: the task-done dialog whose button hands over to the next mission, the
// failed dialog, and the fade that covers the hand-over.
#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/DialogSheet.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "game/dialogs/FailedDlg.h"
#include "game/dialogs/PauseCompleteDlg.h"
#include "game/gameplay/GameController.h"

namespace {

using dialog_sheet::at;
using dialog_sheet::kGap;
using dialog_sheet::kMargin;
using dialog_sheet::kRow;

constexpr engine::Vec2 kSize{460, 240};
constexpr float kButtonTop = kSize.y - kMargin - kRow;
constexpr float kHalfWidth = (kSize.x - 2 * kMargin - kGap) / 2;
constexpr float kSingleWidth = 200;

engine::Object& resultDialog(engine::Object& canvas, std::string name, const char* titleKey,
                             const char* textKey) {
    engine::Object& dialog = dialog_sheet::sheet(canvas, std::move(name), kSize);
    dialog_sheet::title(dialog, kSize, titleKey);
    const float textTop = kGap + dialog_sheet::kTitleHeight + kGap;
    ui_parts::label(
        dialog, "Text", textKey,
        at(kSize, kMargin, textTop, kSize.x - 2 * kMargin, kButtonTop - kGap - textTop));
    // They open over other sheets of the same grey (the mission's story), so a rim sets them off.
    gameplay_widgets::rim(dialog, dialog_sheet::kRimColour, dialog_sheet::kRimWidth);
    return dialog;
}

}  // namespace

void buildResultDialogs(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& done =
        resultDialog(parts.canvas, "TaskDoneDlg", "dialog.taskDone.title", "dialog.taskDone.text");
    ui_parts::button(done, "NextButton", "dialog.taskDone.next",
                     at(kSize, (kSize.x - kSingleWidth) / 2, kButtonTop, kSingleWidth, kRow),
                     handlerOf(game, [](GameController& c) { c.GernericFun("TaskDone"); }));
    done.add<PauseCompleteDlg>();
    game.TaskDoneDlg = done;

    // The dialog freezes play, so both ways out let time run again first. Retrying reloads the
    // scene at the mission still stored, as the hand-over does.
    engine::Object& failed =
        resultDialog(parts.canvas, "FailedDlg", "dialog.failed.title", "dialog.failed.text");
    ui_parts::button(failed, "RetryButton", "dialog.failed.retry",
                     at(kSize, kMargin, kButtonTop, kHalfWidth, kRow),
                     handlerOf(game, [](GameController& c) {
                         c.GernericFun("Resume");
                         c.EndResultNextMission();
                     }));
    ui_parts::button(failed, "MainMenuButton", "common.mainMenu",
                     at(kSize, kMargin + kHalfWidth + kGap, kButtonTop, kHalfWidth, kRow),
                     handlerOf(game, [](GameController& c) {
                         c.GernericFun("Resume");
                         c.GernericFun("MainMenu");
                     }));
    failed.add<FailedDlg>();

    engine::Object& fade =
        gameplay_widgets::decoration(parts.canvas, "Fadebackground", {{0, 0}, {1, 1}}, 0.0f)
            .object();
    fade.setActive(false);
    game.Fadebackground = fade;
}
