// The pause dialog: resume and main menu, the in-game settings (camera, quality, sound and
// volume), the rewarded videos and the way to the rating dialog.
#include <array>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/core/QualityLevels.h"
#include "game/dialogs/PauseCompleteDlg.h"
#include "game/gameplay/GameController.h"
#include "game/services/ads/WatchVideoButton.h"

using ui_parts::Area;

namespace {

using gameplay_widgets::ignoringValue;

struct Reward {
    const char* action;
    const char* key;
};
constexpr std::array<Reward, 4> kRewards = {{
    {"Thirst", "reward.thirst"},
    {"Hunger", "reward.hunger"},
    {"Health", "reward.health"},
    {"Rawhide", "reward.rawhide"},
}};

Area rowLabel(int row) {
    const float top = 0.84f - 0.12f * static_cast<float>(row);
    return {{0.04f, top - 0.1f}, {0.3f, top}};
}
Area rowControl(int row) {
    const float top = 0.84f - 0.12f * static_cast<float>(row);
    return {{0.32f, top - 0.1f}, {0.62f, top}};
}

void buildSettings(engine::Object& dialog, GameController& game) {
    ui_parts::label(dialog, "CameraLabel", "settings.camera", rowLabel(0));
    // 0 is the third-person view ("Second"), 1 the first-person one.
    auto& control =
        ui_parts::switchSlider(dialog, "ControlHandler", rowControl(0), "ThirdPerson",
                               "settings.thirdPerson", "FirstPerson", "settings.firstPerson");
    control.onValueChanged().add(
        ignoringValue<float>(handlerOf(game, [](GameController& c) { c.OnControlSetting(); })));
    game.ControlHandler = control;

    ui_parts::label(dialog, "QualityLabel", "settings.graphics", rowLabel(1));
    // The controller knows a level by its entry's name ("Item 3: Good").
    auto& quality = ui_parts::dropdown(dialog, "dropdwn", rowControl(1),
                                       {kQualityNames.begin(), kQualityNames.end()});
    quality.onValueChanged().add(
        ignoringValue<int>(handlerOf(game, [](GameController& c) { c.OnGraphicSetting(); })));
    game.dropdwn = quality;

    ui_parts::label(dialog, "SoundLabel", "settings.sound", rowLabel(2));
    const Area sound = rowControl(2);
    const float middle = (sound.min.x + sound.max.x) / 2;
    ui_parts::button(dialog, "SoundOn", "settings.on", {sound.min, {middle - 0.01f, sound.max.y}},
                     handlerOf(game, [](GameController& c) { c.SoundControl("On"); }));
    ui_parts::button(dialog, "SoundOff", "settings.off", {{middle + 0.01f, sound.min.y}, sound.max},
                     handlerOf(game, [](GameController& c) { c.SoundControl("Off"); }));

    ui_parts::label(dialog, "VolumeLabel", "settings.volume", rowLabel(3));
    auto& volume = ui_parts::rangeSlider(dialog, "Volumeslider", rowControl(3));
    volume.onValueChanged().add(
        ignoringValue<float>(handlerOf(game, [](GameController& c) { c.SoundControl("Volume"); })));
    game.Volumeslider = volume;
}

// Each reward button is usable only while a video is ready.
void buildRewards(engine::Object& dialog, GameController& game) {
    ui_parts::label(dialog, "RewardLabel", "reward.watchVideo", {{0.66f, 0.74f}, {0.96f, 0.84f}});
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const float top = 0.72f - 0.12f * static_cast<float>(i);
        engine::Button& reward = ui_parts::button(
            dialog, std::string(kRewards[i].action) + "Reward", kRewards[i].key,
            {{0.66f, top - 0.1f}, {0.96f, top}},
            handlerOf(game, [action = std::string(kRewards[i].action)](GameController& c) {
                c.WatchVideoAdded(action);
            }));
        reward.object().add<WatchVideoButton>().button = reward;
    }
}

}  // namespace

void buildPauseDialog(GamePlayParts& parts) {
    GameController& game = parts.game;
    engine::Object& dialog = ui_parts::picture(parts.canvas, "PasueDlg",
                                               {{0.1f, 0.08f}, {0.9f, 0.92f}}, ui_parts::kPanelGrey)
                                 .object();
    ui_parts::label(dialog, "Title", "dialog.pause.title", {{0.3f, 0.88f}, {0.7f, 0.98f}});
    buildSettings(dialog, game);
    buildRewards(dialog, game);
    ui_parts::button(dialog, "ResumeButton", "dialog.pause.resume", {{0.04f, 0.04f}, {0.3f, 0.16f}},
                     handlerOf(game, [](GameController& c) { c.GernericFun("Resume"); }));
    ui_parts::button(dialog, "MainMenuButton", "common.mainMenu", {{0.36f, 0.04f}, {0.62f, 0.16f}},
                     handlerOf(game, [](GameController& c) { c.GernericFun("MainMenu"); }));
    ui_parts::button(dialog, "RateButton", "menu.rateUs", {{0.68f, 0.04f}, {0.96f, 0.16f}},
                     handlerOf(game, [](GameController& c) {
                         if (c.RateUsDialoug)
                             c.RateUsDialoug->setActive(true);
                     }));
    dialog.add<PauseCompleteDlg>();
    dialog.setActive(false);
    game.PasueDlg = dialog;
}
