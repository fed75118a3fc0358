// The pause dialog: resume and main menu, the in-game settings (camera, quality, sound and
// volume), the rewarded videos and the way to the rating dialog, which opens over it.
#include <array>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/OptionsPage.h"
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/DialogLooks.h"
#include "content/scenes/gameplay/DialogSheet.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/VideoRewardLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/QualityLevels.h"
#include "game/dialogs/PauseCompleteDlg.h"
#include "game/gameplay/GameController.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::ignoringValue;

// One row of the reward column. The action is both the word sent to WatchVideoAdded and the start
// of the button's object name, so "Thirst" gives "ThirstReward"; key is the button's text key and
// sign its picture.
struct Reward {
    const char* action;
    const char* key;
    const char* sign;
};
// The order here is the order down the column. Entries 0 to 3 share their row tops with the four
// settings rows, so the two columns line up.
constexpr std::array<Reward, 4> kRewards = {{
    {"Thirst", "reward.thirst", "Vitals/Thirst"},
    {"Hunger", "reward.hunger", "Vitals/Hunger"},
    {"Health", "reward.health", "Vitals/Health"},
    {"Rawhide", "reward.rawhide", "Icons/Rawhide"},
}};

using dialog_sheet::at;
using dialog_sheet::kGap;
using dialog_sheet::kMargin;
using dialog_sheet::kRow;

// The size goes to the sheet and to every at() call for this dialog. The places below are worked
// out from it, so change it here and not in single rows.
constexpr engine::Vec2 kSize{756, 358};
// Two columns of rows: the settings (a label and its control) and the rewards under their
// heading; the three ways out along the bottom.
constexpr float kHeadingTop = kGap + dialog_sheet::kTitleHeight;
constexpr float kHeadingHeight = 20;
// Half a gap is enough here, so the heading stays close to the rewards it names.
constexpr float kRowsTop = kHeadingTop + kHeadingHeight + kGap / 2;
constexpr float kLabelWidth = 150;
constexpr float kControlLeft = kMargin + kLabelWidth + kGap;
constexpr float kControlWidth = 240;
// Three gaps instead of one keep the two columns apart as groups.
constexpr float kRewardLeft = kControlLeft + kControlWidth + 3 * kGap;
// The rewards take what is left up to the right margin, so a wider label or control column makes
// these buttons narrower.
constexpr float kRewardWidth = kSize.x - kMargin - kRewardLeft;
// Set off from the rows above: they leave the dialog, the rows change things in it.
constexpr float kBottomTop = kSize.y - 1.5f * kGap - kRow;
// buildPauseDialog fills columns 0 to 2 and buildPauseOptions column 3. The count sets the width
// of each button, so it has to match the columns in use.
constexpr int kBottomButtons = 4;
// Four buttons have three gaps between them. With both margins taken off as well, the last button
// ends exactly at the right margin.
constexpr float kBottomWidth =
    (kSize.x - 2 * kMargin - (kBottomButtons - 1) * kGap) / kBottomButtons;

// The rating dialog has its own size, so its places are worked out with this one and not with
// kSize.
constexpr engine::Vec2 kRateSize{460, 240};

// Rows count from 0 and each takes its own height plus one gap: row 2 starts two rows and two gaps
// below kRowsTop.
float rowTop(int row) {
    return kRowsTop + static_cast<float>(row) * (kRow + kGap);
}
Area rowLabel(int row) {
    return at(kSize, kMargin, rowTop(row), kLabelWidth, kRow);
}
Area rowControl(int row) {
    return at(kSize, kControlLeft, rowTop(row), kControlWidth, kRow);
}
Area bottomButton(int column) {
    return at(kSize, kMargin + static_cast<float>(column) * (kBottomWidth + kGap), kBottomTop,
              kBottomWidth, kRow);
}

// Builds the four settings rows, 0 to 3. The change handlers drop the new value and only tell the
// controller that something changed; the controls stored in its fields are its way to the value
// itself.
void buildSettings(engine::Object& dialog, GameController& game) {
    ui_parts::label(dialog, "CameraLabel", "settings.camera", rowLabel(0));
    // 0 is the third-person view ("Second"), 1 the first-person one.
    auto& control =
        ui_parts::switchSlider(dialog, "ControlHandler", rowControl(0), "ThirdPerson",
                               "settings.thirdPerson", "FirstPerson", "settings.firstPerson");
    control.onValueChanged().subscribe(
        ignoringValue<float>(handlerOf(game, [](GameController& c) { c.OnControlSetting(); })));
    game.ControlHandler = control;

    ui_parts::label(dialog, "QualityLabel", "settings.graphics", rowLabel(1));
    // The controller knows a level by its entry's name ("Item 3: Good").
    auto& quality = ui_parts::dropdown(dialog, "dropdwn", rowControl(1),
                                       {kQualityNames.begin(), kQualityNames.end()});
    quality.onValueChanged().subscribe(
        ignoringValue<int>(handlerOf(game, [](GameController& c) { c.OnGraphicSetting(); })));
    // Comes after the dropdown is filled, since it works on the options made from kQualityNames.
    ui_parts::translateOptions(quality, "settings.quality.");
    game.dropdwn = quality;

    ui_parts::label(dialog, "SoundLabel", "settings.sound", rowLabel(2));
    const Area sound = rowControl(2);
    // Both halves use this edge, so they meet without a gap: a control from 0.2 to 0.6 is split at
    // 0.4.
    const float middle = (sound.min.x + sound.max.x) / 2;
    // Two buttons that read as one switch: the saved setting's side is filled and ticked.
    engine::Button& on = ui_parts::iconButton(
        dialog, "SoundOn", "settings.on", "Sound", {sound.min, {middle, sound.max.y}},
        handlerOf(game, [](GameController& c) { c.SoundControl("On"); }), theme::Face::Field);
    engine::Button& off = ui_parts::iconButton(
        dialog, "SoundOff", "settings.off", "Mute", {{middle, sound.min.y}, sound.max},
        handlerOf(game, [](GameController& c) { c.SoundControl("Off"); }), theme::Face::Field);
    // Both halves get the same tick, made as a child of the button so that it moves with it.
    for (engine::Button* half : {&on, &off}) {
        engine::Image& tick = gameplay_widgets::decoration(half->object(), "Tick", {}, 1);
        tick.setSprite(dialog.engine().resources().loadSprite(std::string(theme::kTickMark)));
        // On the sign's corner, as the crafting lock sits on its hammer's: clear of the word.
        gameplay_widgets::pin(tick.object(), {{0, 1}, {3, -3}, {16, 16}});
        // No saved setting is read while building, so neither side may claim to be the chosen one
        // yet.
        tick.object().setActive(false);
    }
    // The pair needs the images on the buttons' own objects, not the ticks or signs below them.
    // Both are dereferenced unchecked, so a button must carry an Image itself.
    auto& pair = dialog.add<SoundPairLook>();
    pair.on = *on.object().get<engine::Image>();
    pair.off = *off.object().get<engine::Image>();

    ui_parts::label(dialog, "VolumeLabel", "settings.musicVolume", rowLabel(3));
    auto& volume = ui_parts::rangeSlider(dialog, "Volumeslider", rowControl(3));
    // Volume shares SoundControl with the two buttons above; the word passed tells the three
    // apart.
    volume.onValueChanged().subscribe(
        ignoringValue<float>(handlerOf(game, [](GameController& c) { c.SoundControl("Volume"); })));
    game.Volumeslider = volume;
}

// Each reward button looks usable only while a video is ready; a tap without one says why.
void buildRewards(engine::Object& dialog, GameController& game) {
    ui_parts::label(dialog, "RewardLabel", "reward.watchVideo",
                    at(kSize, kRewardLeft, kHeadingTop, kRewardWidth, kHeadingHeight));
    // The index picks the table entry and also the row the button stands in.
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        engine::Button& reward = ui_parts::iconButton(
            dialog, std::string(kRewards[i].action) + "Reward", kRewards[i].key, kRewards[i].sign,
            at(kSize, kRewardLeft, rowTop(static_cast<int>(i)), kRewardWidth, kRow),
            handlerOf(game, [action = std::string(kRewards[i].action)](GameController& c) {
                // The action is captured by value, so each button sends its own entry's word: the
                // second one sends "Hunger".
                c.WatchVideoAdded(action);
            }));
        reward.object().add<VideoRewardLook>();
    }
    // The rewards' notices ("Internet is Not Available at this moment") stand over the first
    // two rewards, clear of the dialog's title.
    ui_parts::area(dialog, "NoticePlace",
                   at(kSize, kRewardLeft, rowTop(0), kRewardWidth, rowTop(1) + kRow - rowTop(0)));
}

// Lays the rating dialog out from both ends: the title from the top, the buttons from the bottom,
// and the text in the space between, with a gap on either side. It hangs on the canvas, not inside
// the pause dialog.
void buildRateDialog(engine::Object& canvas, GameController& game) {
    const engine::Vec2 size = kRateSize;
    engine::Object& rate = dialog_sheet::sheet(canvas, "RateUsDialoug", size);
    dialog_sheet::title(rate, size, "dialog.rate.title");
    const float textTop = kGap + dialog_sheet::kTitleHeight + kGap;
    const float buttonTop = size.y - kMargin - kRow;
    ui_parts::label(rate, "Text", "dialog.rate.text",
                    at(size, kMargin, textTop, size.x - 2 * kMargin, buttonTop - kGap - textTop));
    // Two buttons share the width inside the margins, less the one gap between them.
    const float half = (size.x - 2 * kMargin - kGap) / 2;
    ui_parts::iconButton(rate, "RateNow", "dialog.rate.rateNow", "Star",
                         at(size, kMargin, buttonTop, half, kRow),
                         handlerOf(game, [](GameController& c) { c.RateUsHandler(); }));
    ui_parts::iconButton(rate, "Later", "dialog.rate.later", "Clock",
                         at(size, kMargin + half + kGap, buttonTop, half, kRow),
                         handlerOf(game, [](GameController& c) { c.Rate(); }));
    game.RateUsDialoug = rate;
}

}  // namespace

// Needs buildPauseDialog to have run, because that sets PasueDlg. Without the dialog it returns
// before the options page is built, so neither the page nor its button exists.
void buildPauseOptions(GamePlayParts& parts) {
    engine::Object* dialog = parts.game.PasueDlg.get();
    if (!dialog)
        return;
    OptionsPage& options = buildOptionsPage(parts.canvas);
    ui_parts::iconButton(*dialog, "OptionsButton", "options.title", "Gear", bottomButton(3),
                         handlerOf(options, [](OptionsPage& o) { o.open(); }));
}

// Fills the sheet first and then hands it to the controller, whose PasueDlg field is where
// buildPauseOptions later finds it.
void buildPauseDialog(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& dialog = dialog_sheet::sheet(parts.canvas, "PasueDlg", kSize);
    dialog_sheet::title(dialog, kSize, "dialog.pause.title");
    buildSettings(dialog, game);
    buildRewards(dialog, game);
    ui_parts::iconButton(dialog, "ResumeButton", "dialog.pause.resume", "Play", bottomButton(0),
                         handlerOf(game, [](GameController& c) { c.GernericFun("Resume"); }));
    ui_parts::iconButton(dialog, "MainMenuButton", "common.mainMenu", "Home", bottomButton(1),
                         handlerOf(game, [](GameController& c) { c.GernericFun("MainMenu"); }));
    ui_parts::iconButton(dialog, "RateButton", "menu.rateUs", "Star", bottomButton(2),
                         handlerOf(game, [](GameController& c) {
                             // Read at the press, not while building: buildRateDialog sets this
                             // field only after this button has been made. An empty field makes
                             // the press do nothing.
                             if (c.RateUsDialoug)
                                 c.RateUsDialoug->setActive(true);
                         }));
    dialog.add<PauseCompleteDlg>();
    game.PasueDlg = dialog;
    buildRateDialog(parts.canvas, game);
}
