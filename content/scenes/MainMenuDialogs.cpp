// The main menu's dialogs and its loading screen. Each starts hidden; the controller shows them.

#include "content/scenes/ButtonLook.h"
#include "content/scenes/Handlers.h"
#include "content/scenes/MainMenuScreen.h"
#include "content/scenes/MenuSheet.h"
#include "content/scenes/OptionsPage.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/SharpLoadingPicture.h"
#include "content/scenes/SpinWheelLook.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/QualityLevels.h"
#include "game/dialogs/LoadingScreenADSMainMenu.h"
#include "game/frontend/MainMenuController.h"
#include "game/services/localization/Languages.h"

using ui_parts::Area;

namespace {

// The settings and spin dialogs share one sheet: a title on top, the body, a row of buttons
// at the foot.
constexpr MenuSheet kWide{{756, 320}};
constexpr float kRowHeight = 48, kFootTop = 252;
// The characters beside the wheel, in canvas units, a little inside their cards.
constexpr float kModelSide = 156;

// The settings rows: two columns of three, each a label on the left and its control beside it.
// The lists sit at the top of the left column so that their open entries have room below.
constexpr float kColumnWidth = 342, kLabelWidth = 92, kControlGap = 10, kRowTop = 56, kRowStep = 64;
float columnLeft(int column) {
    return 24 + (kColumnWidth + 24) * static_cast<float>(column);
}
float rowTop(int row) {
    return kRowTop + kRowStep * static_cast<float>(row);
}

engine::Text& rowLabel(engine::Object& dialog, std::string name, std::string_view key, int column,
                       int row) {
    engine::Text& text =
        ui_parts::label(dialog, std::move(name), key,
                        kWide.at(columnLeft(column), rowTop(row), kLabelWidth, kRowHeight));
    text.setAlignment(engine::TextAlignment::MiddleLeft);
    return text;
}
Area rowControl(int column, int row) {
    return kWide.at(columnLeft(column) + kLabelWidth + kControlGap, rowTop(row),
                    kColumnWidth - kLabelWidth - kControlGap, kRowHeight);
}

}  // namespace

void buildSettingsDialog(engine::Object& canvas, MainMenuController& m) {
    engine::Object& dialog = kWide.hiddenDialog(canvas, "Graphicdlg");
    m.Graphicdlg = dialog;
    kWide.title(dialog, "settings.title");

    rowLabel(dialog, "LanguageLabel", "settings.language", 0, 0);
    // Each language in its own words, in the order of the language files.
    auto& languages = ui_parts::dropdown(dialog, "LanguageDropDown", rowControl(0, 0),
                                         languageEntries(&Language::ownName));
    languages.onValueChanged().subscribe(
        changeHandlerOf<int>(m, [](MainMenuController& c) { c.languageControl(); }));
    m.LanguageDropDown = languages;

    rowLabel(dialog, "QualityLabel", "settings.graphics", 0, 1);
    // The controller knows a level by its entry's name ("Item 3: Good").
    auto& quality = ui_parts::dropdown(dialog, "QualityDropDown", rowControl(0, 1),
                                       {kQualityNames.begin(), kQualityNames.end()});
    quality.onValueChanged().subscribe(
        changeHandlerOf<int>(m, [](MainMenuController& c) { c.OnGraphicSetting(); }));
    ui_parts::translateOptions(quality, "settings.quality.");
    m.dropdwn = quality;

    // The sound switch right above the volume, at the same width.
    rowLabel(dialog, "SoundLabel", "settings.sound", 1, 0);
    auto& sound = ui_parts::switchSlider(dialog, "SoundHandler", rowControl(1, 0), "On",
                                         "settings.on", "Off", "settings.off");
    sound.onValueChanged().subscribe(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.soundmange(); }));
    m.SoundHandler = sound;

    rowLabel(dialog, "VolumeLabel", "settings.musicVolume", 1, 1);
    auto& volume = ui_parts::rangeSlider(dialog, "Volumeslider", rowControl(1, 1));
    volume.onValueChanged().subscribe(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.SoundControl("Volume"); }));
    m.Volumeslider = volume;

    rowLabel(dialog, "CameraLabel", "settings.camera", 0, 2);
    auto& control =
        ui_parts::switchSlider(dialog, "ControlHandler", rowControl(0, 2), "ThirdPerson",
                               "settings.thirdPerson", "FirstPerson", "settings.firstPerson");
    control.onValueChanged().subscribe(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.OnControlSetting(); }));
    m.ControlHandler = control;

    rowLabel(dialog, "PickUpLabel", "settings.pickUpMode", 1, 2);
    auto& pickUp = ui_parts::switchSlider(dialog, "PickItemHandler", rowControl(1, 2), "Manual",
                                          "settings.manual", "Auto", "settings.auto");
    pickUp.onValueChanged().subscribe(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.OnPickItemMode(); }));
    m.PickItemHandler = pickUp;

    ui_parts::iconButton(dialog, "CloseButton", "common.close", "Close",
                         kWide.at(278, kFootTop, 200, kRowHeight),
                         handlerOf(m, [](MainMenuController& c) { c.onGraphicDlg("Close"); }));
}

void buildSettingsOptionsButton(engine::Object& canvas, MainMenuController& m) {
    engine::Object* dialog = m.Graphicdlg.get();
    if (!dialog)
        return;
    // The page covers the whole canvas, the settings dialog under it left as it was.
    OptionsPage& options = buildOptionsPage(canvas);
    ui_parts::iconButton(*dialog, "OptionsButton", "options.title", "Gear",
                         kWide.at(24, kFootTop, 200, kRowHeight),
                         handlerOf(options, [](OptionsPage& o) { o.open(); }));
}

void buildExitDialog(engine::Object& canvas, MainMenuController& m) {
    constexpr MenuSheet kSmall{{420, 220}};
    engine::Object& dialog = kSmall.hiddenDialog(canvas, "ExitDlg");
    m.ExitDlg = dialog;
    kSmall.title(dialog, "dialog.exit.title");
    ui_parts::label(dialog, "Question", "dialog.exit.question", kSmall.at(24, 52, 372, 72));
    ui_parts::iconButton(
        dialog, "YesButton", "common.yes", "Yes", kSmall.at(24, 148, 174, kRowHeight),
        handlerOf(m, [](MainMenuController& c) { c.OnExit("Yes"); }), theme::Face::Card);
    ui_parts::iconButton(dialog, "NoButton", "common.no", "Close",
                         kSmall.at(222, 148, 174, kRowHeight),
                         handlerOf(m, [](MainMenuController& c) { c.OnExit("No"); }));
}

void buildSpinDialog(engine::Object& canvas, MainMenuController& m) {
    engine::Object& dialog = kWide.hiddenDialog(canvas, "SpinDlg");
    m.SpinDlg = dialog;
    kWide.title(dialog, "dialog.spin.title");
    ui_parts::label(dialog, "Text", "dialog.spin.text", kWide.at(24, 44, 708, 24));
    // The wheel on the left, the reward it stands on and what was won in the middle, the
    // character on the right.
    // The character's card keeps a gap above the Close button below it.
    constexpr float kBodyTop = 76, kCard = 164, kWheel = 176, kCardLeft = 556 + (176 - kCard) / 2;
    engine::Image& disc = ui_parts::drawnPicture(
        dialog, "WheelDisc", kWide.at(44, kBodyTop - 4, kWheel, kWheel), theme::kRewardWheel, 1);
    disc.setRaycastTarget(false);
    constexpr float kPointer = 34;
    ui_parts::drawnPicture(
        dialog, "WheelPointer",
        kWide.at(44 + (kWheel - kPointer) / 2, kBodyTop - 16, kPointer, kPointer),
        theme::kWheelPointer, 1)
        .setRaycastTarget(false);
    // The reward the wheel stands on, on a card between the wheel and the character.
    constexpr float kPrizeCard = 104, kPrizeLeft = 254 + (278 - kPrizeCard) / 2;
    engine::Image& card = ui_parts::picture(
        dialog, "PrizeCard", kWide.at(kPrizeLeft, kBodyTop, kPrizeCard, kPrizeCard), 1);
    theme::dressFace(card, theme::Face::Card);
    card.setRaycastTarget(false);
    m.SpinChangeImage = ui_parts::picture(
        dialog, "Wheel", kWide.at(kPrizeLeft + 14, kBodyTop + 12, kPrizeCard - 28, kPrizeCard - 28),
        1);
    m.SpinChangeImage->setRaycastTarget(false);
    for (int position = 0; position < kWheelPictureCount; ++position)
        m.SpinSprites.push_back(dialog.engine().resources().loadSprite(wheelPicturePath(position)));
    // Filled by the look when a spin ends.
    engine::Object& result =
        ui_parts::area(dialog, "SpinResult", kWide.at(254, kBodyTop + kPrizeCard + 6, 278, 56));
    engine::Text& won = result.add<engine::Text>();
    won.setAlignment(engine::TextAlignment::MiddleCenter);
    won.setRaycastTarget(false);
    won.setFontSize(kMenuTitleSize);
    won.setColor(theme::kLeafDeep);
    engine::Object& male =
        ui_parts::pictureCard(dialog, "ModelDaily", kWide.at(kCardLeft, kBodyTop, kCard, kCard),
                              kModelSide, portraitPicturePath(1))
            .object();
    engine::Object& female =
        ui_parts::pictureCard(dialog, "ModelDaily1", kWide.at(kCardLeft, kBodyTop, kCard, kCard),
                              kModelSide, portraitPicturePath(2))
            .object();
    male.setActive(false);
    female.setActive(false);
    m.ModelDaily = male;
    m.ModelDaily1 = female;
    engine::Button& spin = ui_parts::iconButton(
        dialog, "SpinButton", "dialog.spin.spin", "Spin", kWide.at(278, kFootTop, 200, kRowHeight),
        handlerOf(m, [](MainMenuController& c) { c.SpinRun("Run"); }));
    ui_parts::iconButton(
        dialog, "CloseButton", "common.close", "Close", kWide.at(556, kFootTop, 176, kRowHeight),
        handlerOf(m, [](MainMenuController& c) { c.SpinRun("Close"); }), theme::Face::Card);
    auto& look = dialog.add<SpinWheelLook>();
    look.menu = m;
    look.disc = disc;
    look.result = won;
    look.spinButton = spin.object().get<ButtonLook>();
}

void buildLoadingScreen(engine::Object& canvas, MainMenuController& m) {
    engine::Image& screen = ui_parts::picture(canvas, "LoadingImage", {{0, 0}, {1, 1}}, 1);
    engine::Object& loading = screen.object();
    loading.add<SharpLoadingPicture>();
    loading.setActive(false);
    loading.add<LoadingScreenADSMainMenu>();
    m.LoadingImage = screen;

    // The hint and the progress stand on a plate, to read over any of the pictures.
    ui_parts::loadingPlate(loading, "TextPlate", {{0.04f, 0.03f}, {0.96f, 0.42f}});
    ui_parts::loadingTitle(loading);
    constexpr Area kBar{{0.1f, 0.06f}, {0.9f, 0.12f}};
    engine::Image& track = ui_parts::picture(loading, "LoadingTrack", kBar, 0.3f);
    theme::dressSliced(track, theme::kTrackFace);
    track.setRaycastTarget(false);
    engine::Image& fill = ui_parts::loadingFill(loading, "LoadingFill", kBar);
    m.LoadingFill = fill;
    // Named "HintText": the label takes the key of the hint the controller drew for this visit.
    engine::Text& hint =
        ui_parts::label(loading, "HintText", "hint1", {{0.05f, 0.14f}, {0.95f, 0.3f}});
    hint.setColor(ui_parts::kOnPlateText);
    m.HintTextLoading = hint;
    ui_parts::label(loading, "LoadingText", "loading.text", {{0.3f, 0.32f}, {0.7f, 0.4f}})
        .setColor(ui_parts::kOnPlateText);
}
