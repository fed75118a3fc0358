#include "content/scenes/MainMenuScreen.h"

#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/MenuSheet.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/Services.h"
#include "content/scenes/SharpLoadingPicture.h"
#include "content/scenes/SpinCountdownShown.h"
#include "content/scenes/Theme.h"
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

// The main panel at its phone size: the character on the left with its switch below, the
// column of game buttons on the right, the link buttons along the foot.
constexpr MenuSheet kPanel{{844, 390}};
constexpr float kRowHeight = 50, kColumnLeft = 540, kColumnWidth = 260, kColumnTop = 24,
                kColumnStep = 58;
constexpr float kPreviewLeft = 44, kPreviewWidth = 240, kFootTop = 322, kFootHeight = 48;
// Each preview's portrait, in canvas units: a little inside its card.
constexpr float kPreviewSide = 232;

Area columnRow(int row) {
    return kPanel.at(kColumnLeft, kColumnTop + kColumnStep * static_cast<float>(row), kColumnWidth,
                     kRowHeight);
}

void buildMainPanel(engine::Object& canvas, MainMenuController& m, TimeCounter& t,
                    MainMenuScreen& screen) {
    engine::Object& panel = ui_parts::area(canvas, "CloseThings", {{0, 0}, {1, 1}});
    kPanel.hold(panel);
    m.CloseThings = panel;
    // Children 0 and 1: the controller shows the preview of the saved gender by index.
    // The card hugs its square portrait, centred beside the column of buttons.
    constexpr float kColumnHeight = kColumnStep * 4 + kRowHeight;
    const Area preview = kPanel.at(kPreviewLeft, kColumnTop + (kColumnHeight - kPreviewWidth) / 2,
                                   kPreviewWidth, kPreviewWidth);
    screen.malePreview =
        ui_parts::pictureCard(panel, "MalePreview", preview, kPreviewSide, portraitPicturePath(1))
            .object();
    screen.femalePreview =
        ui_parts::pictureCard(panel, "FemalePreview", preview, kPreviewSide, portraitPicturePath(2))
            .object();
    auto& gender = ui_parts::switchSlider(
        panel, "Genderslider", kPanel.at(kPreviewLeft, kFootTop, kPreviewWidth, kFootHeight),
        "Male", "settings.male", "Female", "settings.female");
    gender.onValueChanged().subscribe(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.GenderHandler(); }));
    m.Genderslider = gender;

    ui_parts::iconButton(panel, "NewGameButton", "menu.newGame", "Play", columnRow(0),
                         handlerOf(m, [](MainMenuController& c) { c.NewGame(); }));
    ui_parts::iconButton(panel, "ContinueButton", "menu.continue", "Continue", columnRow(1),
                         handlerOf(m, [](MainMenuController& c) { c.LoadGame(); }));
    ui_parts::iconButton(panel, "SettingsButton", "menu.settings", "Gear", columnRow(2),
                         handlerOf(m, [](MainMenuController& c) { c.onGraphicDlg("Open"); }));
    m.DailyRewardButton =
        ui_parts::iconButton(panel, "DailyRewardButton", "menu.dailyReward", "Gift", columnRow(3),
                             handlerOf(m, [](MainMenuController& c) { c.SpinRun("Open"); }));
    ui_parts::iconButton(panel, "ExitButton", "menu.exit", "Door", columnRow(4),
                         handlerOf(m, [](MainMenuController& c) { c.OnExit("Open"); }));
    // The game's mark and name between the character and the column.
    constexpr float kLogoSide = 96, kTitleWidth = 232;
    const float middle = (kPreviewLeft + kPreviewWidth + kColumnLeft) / 2;
    ui_parts::drawnPicture(panel, "Logo",
                           kPanel.at(middle - kLogoSide / 2, kColumnTop, kLogoSide, kLogoSide),
                           theme::kLogo, 1)
        .setRaycastTarget(false);
    ui_parts::drawnPicture(panel, "GameTitle",
                           kPanel.at(middle - kTitleWidth / 2, kColumnTop + kLogoSide + 4,
                                     kTitleWidth, kTitleWidth / theme::kTitleAspect),
                           theme::kTitle, 1)
        .setRaycastTarget(false);

    // The countdown to the next spin, beside the reward button.
    // Light text on a dark plate, so it reads over any part of the island picture.
    constexpr float kPlateLeft = 316, kPlateWidth = 200;
    const float plateTop = kColumnTop + kColumnStep * 3;
    engine::Object& plate =
        ui_parts::textPlate(panel, "NextSpinPlate",
                            kPanel.at(kPlateLeft, plateTop, kPlateWidth, kRowHeight))
            .object();
    engine::Text& nextSpin =
        ui_parts::label(panel, "NextSpinLabel", "menu.nextSpin",
                        kPanel.at(kPlateLeft, plateTop + 2, kPlateWidth, kRowHeight / 2));
    nextSpin.setColor(ui_parts::kOnPlateText);
    engine::Object& timer = ui_parts::area(
        panel, "TimerText",
        kPanel.at(kPlateLeft, plateTop + kRowHeight / 2 - 2, kPlateWidth, kRowHeight / 2));
    auto& timerText = timer.add<engine::Text>();
    timerText.setAlignment(engine::TextAlignment::MiddleCenter);
    timerText.setRaycastTarget(false);
    timerText.setColor(ui_parts::kOnPlateText);
    t.TimerText = timerText;
    screen.timerText = timerText;
    auto& shown = panel.add<SpinCountdownShown>();
    shown.menu = m;
    shown.parts = {plate, nextSpin.object(), timer};

    struct Link {
        const char* name;
        const char* key;
        const char* sign;
        std::string_view address;
        float width;
    };
    // Three to the right of the gender switch, as wide as the column's end allows; the privacy
    // link's long words (Russian's "конфиденциальности") get the most of it.
    constexpr float kLinkGap = 10;
    constexpr Link kLinks[] = {
        {"RateUsButton", "menu.rateUs", "Star", kStorePage, 145},
        {"MoreGamesButton", "menu.moreGames", "Games", kMoreGamesPage, 145},
        {"PrivacyPolicyButton", "menu.privacyPolicy", "Shield", kPolicyPage, 190},
    };
    float left = kColumnLeft + kColumnWidth + kLinkGap;
    for (const Link& link : kLinks)
        left -= link.width + kLinkGap;
    for (const Link& link : kLinks) {
        ui_parts::iconButton(
            panel, link.name, link.key, link.sign,
            kPanel.at(left, kFootTop, link.width, kFootHeight),
            handlerOf(m, [address = link.address](MainMenuController& c) { c.OnLink(address); }),
            theme::Face::Card);
        left += link.width + kLinkGap;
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
    ui_parts::drawnPicture(canvas, "Background", {{0, 0}, {1, 1}}, kMenuBackdropPicture, 0.3f)
        .object()
        .add<SharpLoadingPicture>();
    buildMainPanel(canvas, m, t, screen);
    buildSettingsDialog(canvas, m);
    buildExitDialog(canvas, m);
    buildSpinDialog(canvas, m);
    buildLoadingScreen(canvas, m);
    buildSettingsOptionsButton(canvas, m);
    buildSaveFileDialogs(canvas, m);
    return screen;
}
