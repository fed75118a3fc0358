// The mission's end: the task-done dialog whose button hands over to the next mission, the
// failed dialog, and the fade that covers the hand-over.
#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "game/dialogs/FailedDlg.h"
#include "game/dialogs/PauseCompleteDlg.h"
#include "game/gameplay/GameController.h"

namespace {

constexpr engine::Color kRimColour{0.28f, 0.33f, 0.4f, 1};
constexpr float kRimWidth = 4;

engine::Object& resultDialog(engine::Object& canvas, std::string name, const char* titleKey,
                             const char* textKey) {
    engine::Object& dialog = ui_parts::picture(canvas, std::move(name),
                                               {{0.25f, 0.2f}, {0.75f, 0.8f}}, ui_parts::kPanelGrey)
                                 .object();
    ui_parts::label(dialog, "Title", titleKey, {{0.05f, 0.75f}, {0.95f, 0.95f}});
    ui_parts::label(dialog, "Text", textKey, {{0.05f, 0.35f}, {0.95f, 0.72f}});
    // They open over other sheets of the same grey (the mission's story), so a rim sets them off.
    gameplay_widgets::rim(dialog, kRimColour, kRimWidth);
    return dialog;
}

}  // namespace

void buildResultDialogs(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& done =
        resultDialog(parts.canvas, "TaskDoneDlg", "dialog.taskDone.title", "dialog.taskDone.text");
    ui_parts::button(done, "NextButton", "dialog.taskDone.next", {{0.3f, 0.05f}, {0.7f, 0.25f}},
                     handlerOf(game, [](GameController& c) { c.GernericFun("TaskDone"); }));
    done.add<PauseCompleteDlg>();
    done.setActive(false);
    game.TaskDoneDlg = done;

    // The dialog freezes play, so both ways out let time run again first. Retrying reloads the
    // scene at the mission still stored, as the hand-over does.
    engine::Object& failed =
        resultDialog(parts.canvas, "FailedDlg", "dialog.failed.title", "dialog.failed.text");
    ui_parts::button(failed, "RetryButton", "dialog.failed.retry", {{0.05f, 0.05f}, {0.45f, 0.25f}},
                     handlerOf(game, [](GameController& c) {
                         c.GernericFun("Resume");
                         c.EndResultNextMission();
                     }));
    ui_parts::button(failed, "MainMenuButton", "common.mainMenu", {{0.55f, 0.05f}, {0.95f, 0.25f}},
                     handlerOf(game, [](GameController& c) {
                         c.GernericFun("Resume");
                         c.GernericFun("MainMenu");
                     }));
    failed.add<FailedDlg>();
    failed.setActive(false);

    engine::Object& fade =
        gameplay_widgets::decoration(parts.canvas, "Fadebackground", {{0, 0}, {1, 1}}, 0.0f)
            .object();
    fade.setActive(false);
    game.Fadebackground = fade;
}
