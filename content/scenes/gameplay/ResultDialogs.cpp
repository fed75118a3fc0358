// The mission's end: the task-done dialog whose button hands over to the next mission, the
// failed dialog, and the fade that covers the hand-over.
#include "content/scenes/Handlers.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/DialogLooks.h"
#include "content/scenes/gameplay/DialogSheet.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/ScreenFade.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

// A gain row between the text and the buttons, when the dialog tells one.
constexpr float kGainHeight = 48;

engine::Object& resultDialog(engine::Object& canvas, std::string name, const char* titleKey,
                             const char* textKey, bool gainRow = false) {
    engine::Object& dialog = dialog_sheet::sheet(canvas, std::move(name), kSize);
    dialog_sheet::title(dialog, kSize, titleKey);
    const float textTop = kGap + dialog_sheet::kTitleHeight + kGap;
    const float textBottom = kButtonTop - kGap - (gainRow ? kGainHeight + kGap : 0);
    ui_parts::label(dialog, "Text", textKey,
                    at(kSize, kMargin, textTop, kSize.x - 2 * kMargin, textBottom - textTop));
    return dialog;
}

}  // namespace

void buildResultDialogs(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& done = resultDialog(parts.canvas, "TaskDoneDlg", "dialog.taskDone.title",
                                        "dialog.taskDone.text", true);
    // What the mission gained: the recipes it opens (with the first one's picture), or the next
    // task.
    const float gainTop = kButtonTop - kGap - kGainHeight;
    engine::Image& card = ui_parts::picture(
        done, "GainCard", at(kSize, kMargin, gainTop, kGainHeight, kGainHeight), 1);
    theme::dressFace(card, theme::Face::Card);
    card.setRaycastTarget(false);
    engine::Image& picture =
        gameplay_widgets::decoration(card.object(), "Picture", {{0.12f, 0.14f}, {0.88f, 0.9f}}, 1);
    engine::Text& gained =
        gameplay_widgets::valueText(done, "Gained",
                                    at(kSize, kMargin + kGainHeight + kGap, gainTop,
                                       kSize.x - 2 * kMargin - kGainHeight - kGap, kGainHeight));
    gained.setAlignment(engine::TextAlignment::MiddleLeft);
    gained.setColor(theme::kLeafDeep);
    auto& gainLook = done.add<MissionGainLook>();
    gainLook.game = game;
    gainLook.words = gained;
    gainLook.picture = picture;
    (void)picture;
    ui_parts::iconButton(done, "NextButton", "dialog.taskDone.next", "Continue",
                         at(kSize, (kSize.x - kSingleWidth) / 2, kButtonTop, kSingleWidth, kRow),
                         handlerOf(game, [](GameController& c) { c.GernericFun("TaskDone"); }));
    // Never over the mission's story or a resource's help: they go as it opens.
    auto& hides = done.add<HidesWhileShown>();
    hides.hidden = {game.StoryPannel, game.HelpDialoug};
    done.add<PauseCompleteDlg>();
    game.TaskDoneDlg = done;

    // The dialog freezes play, so both ways out let time run again first. Retrying reloads the
    // scene at the mission still stored, as the hand-over does.
    engine::Object& failed =
        resultDialog(parts.canvas, "FailedDlg", "dialog.failed.title", "dialog.failed.text");
    ui_parts::iconButton(failed, "RetryButton", "dialog.failed.retry", "Retry",
                         at(kSize, kMargin, kButtonTop, kHalfWidth, kRow),
                         handlerOf(game, [](GameController& c) {
                             c.GernericFun("Resume");
                             c.EndResultNextMission();
                         }));
    ui_parts::iconButton(failed, "MainMenuButton", "common.mainMenu", "Home",
                         at(kSize, kMargin + kHalfWidth + kGap, kButtonTop, kHalfWidth, kRow),
                         handlerOf(game, [](GameController& c) {
                             c.GernericFun("Resume");
                             c.GernericFun("MainMenu");
                         }));
    failed.add<FailedDlg>();

    engine::Object& fade =
        gameplay_widgets::decoration(parts.canvas, "Fadebackground", {{0, 0}, {1, 1}}, 0.0f)
            .object();
    // After a death: what killed the player, and that the mission starts again.
    engine::Image& plate = ui_parts::textPlate(fade, "DeathPlate", {});
    gameplay_widgets::pin(plate.object(), {{0.5f, 0.5f}, {0, 0}, {420, 96}});
    engine::Text& cause =
        gameplay_widgets::valueText(plate.object(), "Cause", {{0, 0.45f}, {1, 1}});
    cause.setColor(ui_parts::kOnPlateText);
    cause.setFontSize(dialog_sheet::kTitleFontSize);
    ui_parts::label(plate.object(), "Again", "death.again", {{0, 0.08f}, {1, 0.45f}})
        .setColor(ui_parts::kOnPlateText);
    plate.object().setActive(false);
    auto& fading = fade.add<ScreenFade>();
    fading.game = game;
    fading.deathPlate = plate.object();
    fading.cause = cause;
    fade.setActive(false);
    game.Fadebackground = fade;
}
