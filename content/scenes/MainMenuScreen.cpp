#include "content/scenes/MainMenuScreen.h"

#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/Services.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/dialogs/LoadMainMenuAds.h"
#include "game/frontend/DailyRewardClock.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/TimeCounter.h"

using ui_parts::Area;

namespace {

constexpr engine::Vec2 kScreenSize{1280, 720};
constexpr std::string_view kStorePage =
    "https://play.google.com/store/apps/details?id=com.tidewild.island";
constexpr std::string_view kMoreGamesPage = "https://tidewild.example/games";
constexpr std::string_view kPolicyPage = "https://tidewild.example/privacy";

// Each preview's portrait, in canvas units: as tall as the card is on the widest phones.
constexpr float kPreviewSide = 300;

// The column of the main panel's buttons, top down.
constexpr float kColumnLeft = 0.6f, kColumnRight = 0.9f;
Area columnRow(int row) {
    const float top = 0.84f - 0.12f * static_cast<float>(row);
    return {{kColumnLeft, top - 0.1f}, {kColumnRight, top}};
}

void buildMainPanel(engine::Object& canvas, MainMenuController& m, TimeCounter& t,
                    MainMenuScreen& screen) {
    engine::Object& panel = ui_parts::area(canvas, "CloseThings", {{0, 0}, {1, 1}});
    m.CloseThings = panel;
    // Children 0 and 1: the controller shows the preview of the saved gender by index.
    constexpr Area kPreview{{0.05f, 0.22f}, {0.3f, 0.8f}};
    screen.malePreview =
        ui_parts::pictureCard(panel, "MalePreview", kPreview, kPreviewSide, portraitPicturePath(1))
            .object();
    screen.femalePreview = ui_parts::pictureCard(panel, "FemalePreview", kPreview, kPreviewSide,
                                                 portraitPicturePath(2))
                               .object();
    auto& gender = ui_parts::switchSlider(panel, "Genderslider", {{0.05f, 0.1f}, {0.3f, 0.18f}},
                                          "Male", "settings.male", "Female", "settings.female");
    gender.onValueChanged().add(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.GenderHandler(); }));
    m.Genderslider = gender;

    ui_parts::button(panel, "NewGameButton", "menu.newGame", columnRow(0),
                     handlerOf(m, [](MainMenuController& c) { c.NewGame(); }));
    ui_parts::button(panel, "ContinueButton", "menu.continue", columnRow(1),
                     handlerOf(m, [](MainMenuController& c) { c.LoadGame(); }));
    ui_parts::button(panel, "SettingsButton", "menu.settings", columnRow(2),
                     handlerOf(m, [](MainMenuController& c) { c.onGraphicDlg("Open"); }));
    m.DailyRewardButton =
        ui_parts::button(panel, "DailyRewardButton", "menu.dailyReward", columnRow(3),
                         handlerOf(m, [](MainMenuController& c) { c.SpinRun("Open"); }));
    ui_parts::button(panel, "ExitButton", "menu.exit", columnRow(4),
                     handlerOf(m, [](MainMenuController& c) { c.OnExit("Open"); }));

    // The countdown to the next spin, beside the reward button.
    // Light text on a dark plate, so it reads over any part of the island picture.
    const Area reward = columnRow(3);
    ui_parts::textPlate(panel, "NextSpinPlate", {{0.38f, reward.min.y}, {0.58f, reward.max.y}});
    ui_parts::label(panel, "NextSpinLabel", "menu.nextSpin",
                    {{0.38f, reward.min.y + 0.05f}, {0.58f, reward.max.y}})
        .setColor(ui_parts::kOnPlateText);
    engine::Object& timer =
        ui_parts::area(panel, "TimerText", {{0.38f, reward.min.y}, {0.58f, reward.min.y + 0.05f}});
    auto& timerText = timer.add<engine::Text>();
    timerText.setAlignment(engine::TextAlignment::MiddleCenter);
    timerText.setRaycastTarget(false);
    timerText.setColor(ui_parts::kOnPlateText);
    t.TimerText = timerText;
    screen.timerText = timerText;

    struct Link {
        const char* name;
        const char* key;
        std::string_view address;
    };
    constexpr Link kLinks[] = {
        {"RateUsButton", "menu.rateUs", kStorePage},
        {"MoreGamesButton", "menu.moreGames", kMoreGamesPage},
        {"PrivacyPolicyButton", "menu.privacyPolicy", kPolicyPage},
    };
    float left = 0.36f;
    for (const Link& link : kLinks) {
        ui_parts::button(
            panel, link.name, link.key, {{left, 0.04f}, {left + 0.18f, 0.12f}},
            handlerOf(m, [address = link.address](MainMenuController& c) { c.OnLink(address); }));
        left += 0.2f;
    }
}

}  // namespace

MainMenuScreen buildMainMenu(engine::Scene& scene) {
    addServicesIfMissing(scene);
    MainMenuScreen screen;
    // The countdown shares the controller's object: the controller fetches it from there, and
    // it finds the reward button it unlocks through the controller.
    engine::Object& holder = scene.createObject("MainMenuController");
    MainMenuController& m = holder.add<MainMenuController>();
    TimeCounter& t = holder.add<TimeCounter>();
    holder.add<LoadMainMenuAds>();
    scene.createObject("DailyReward").add<DailyRewardClock>();
    m.BirdSound = scene.createObject("BirdSound");
    screen.menu = m;
    screen.countdown = t;

    engine::Object& canvas = engine::createCanvas(scene, "Canvas", kScreenSize);
    ui_parts::drawnPicture(canvas, "Background", {{0, 0}, {1, 1}}, kMenuBackdropPicture, 0.3f);
    buildMainPanel(canvas, m, t, screen);
    buildSettingsDialog(canvas, m);
    buildExitDialog(canvas, m);
    buildSpinDialog(canvas, m);
    buildLoadingScreen(canvas, m);
    return screen;
}
