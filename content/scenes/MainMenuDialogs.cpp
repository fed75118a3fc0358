// The main menu's dialogs and its loading screen. Each starts hidden; the controller shows them.

#include "content/scenes/Handlers.h"
#include "content/scenes/MainMenuScreen.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/QualityLevels.h"
#include "game/dialogs/LoadingScreenADSMainMenu.h"
#include "game/frontend/MainMenuController.h"

using ui_parts::Area;

namespace {

constexpr Area kWholeDialog{{0.1f, 0.1f}, {0.9f, 0.9f}};
constexpr Area kTitle{{0.05f, 0.88f}, {0.95f, 0.98f}};
// The characters beside the wheel, in canvas units: as tall as their cards on the widest phones.
constexpr float kModelSide = 180;

engine::Object& hiddenDialog(engine::Object& canvas, std::string name, Area at) {
    engine::Object& dialog =
        ui_parts::picture(canvas, std::move(name), at, ui_parts::kPanelGrey).object();
    dialog.setActive(false);
    return dialog;
}

// The settings rows, top down: a label on the left, its control on the right. The lists sit in
// the top rows so that their open entries stay on the screen.
Area rowLabel(int row) {
    const float top = 0.84f - 0.1f * static_cast<float>(row);
    return {{0.05f, top - 0.08f}, {0.45f, top}};
}
Area rowControl(int row) {
    const Area label = rowLabel(row);
    return {{0.5f, label.min.y}, {0.95f, label.max.y}};
}

}  // namespace

void buildSettingsDialog(engine::Object& canvas, MainMenuController& m) {
    engine::Object& dialog = hiddenDialog(canvas, "Graphicdlg", kWholeDialog);
    m.Graphicdlg = dialog;
    ui_parts::label(dialog, "Title", "settings.title", kTitle);

    ui_parts::label(dialog, "LanguageLabel", "settings.language", rowLabel(0));
    // Each language in its own words, in the order of the language files.
    auto& languages = ui_parts::dropdown(
        dialog, "LanguageDropDown", rowControl(0),
        {"English", "Español", "中文", "Português", "Русский", "Français", "Tiếng Việt"});
    languages.onValueChanged().add(
        changeHandlerOf<int>(m, [](MainMenuController& c) { c.languageControl(); }));
    m.LanguageDropDown = languages;

    ui_parts::label(dialog, "QualityLabel", "settings.graphics", rowLabel(1));
    // The controller knows a level by its entry's name ("Item 3: Good").
    auto& quality = ui_parts::dropdown(dialog, "QualityDropDown", rowControl(1),
                                       {kQualityNames.begin(), kQualityNames.end()});
    quality.onValueChanged().add(
        changeHandlerOf<int>(m, [](MainMenuController& c) { c.OnGraphicSetting(); }));
    m.dropdwn = quality;

    ui_parts::label(dialog, "SoundLabel", "settings.sound", rowLabel(2));
    auto& sound = ui_parts::switchSlider(dialog, "SoundHandler", rowControl(2), "On", "settings.on",
                                         "Off", "settings.off");
    sound.onValueChanged().add(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.soundmange(); }));
    m.SoundHandler = sound;

    ui_parts::label(dialog, "VolumeLabel", "settings.volume", rowLabel(3));
    auto& volume = ui_parts::rangeSlider(dialog, "Volumeslider", rowControl(3));
    volume.onValueChanged().add(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.SoundControl("Volume"); }));
    m.Volumeslider = volume;

    ui_parts::label(dialog, "CameraLabel", "settings.camera", rowLabel(4));
    auto& control =
        ui_parts::switchSlider(dialog, "ControlHandler", rowControl(4), "ThirdPerson",
                               "settings.thirdPerson", "FirstPerson", "settings.firstPerson");
    control.onValueChanged().add(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.OnControlSetting(); }));
    m.ControlHandler = control;

    ui_parts::label(dialog, "PickUpLabel", "settings.pickUpMode", rowLabel(5));
    auto& pickUp = ui_parts::switchSlider(dialog, "PickItemHandler", rowControl(5), "Manual",
                                          "settings.manual", "Auto", "settings.auto");
    pickUp.onValueChanged().add(
        changeHandlerOf<float>(m, [](MainMenuController& c) { c.OnPickItemMode(); }));
    m.PickItemHandler = pickUp;

    ui_parts::button(dialog, "CloseButton", "common.close", {{0.35f, 0.04f}, {0.65f, 0.14f}},
                     handlerOf(m, [](MainMenuController& c) { c.onGraphicDlg("Close"); }));
}

void buildExitDialog(engine::Object& canvas, MainMenuController& m) {
    engine::Object& dialog = hiddenDialog(canvas, "ExitDlg", {{0.3f, 0.3f}, {0.7f, 0.7f}});
    m.ExitDlg = dialog;
    ui_parts::label(dialog, "Title", "dialog.exit.title", {{0.05f, 0.8f}, {0.95f, 0.95f}});
    ui_parts::label(dialog, "Question", "dialog.exit.question", {{0.05f, 0.45f}, {0.95f, 0.75f}});
    ui_parts::button(dialog, "YesButton", "common.yes", {{0.05f, 0.08f}, {0.45f, 0.3f}},
                     handlerOf(m, [](MainMenuController& c) { c.OnExit("Yes"); }));
    ui_parts::button(dialog, "NoButton", "common.no", {{0.55f, 0.08f}, {0.95f, 0.3f}},
                     handlerOf(m, [](MainMenuController& c) { c.OnExit("No"); }));
}

void buildSpinDialog(engine::Object& canvas, MainMenuController& m) {
    engine::Object& dialog = hiddenDialog(canvas, "SpinDlg", kWholeDialog);
    m.SpinDlg = dialog;
    ui_parts::label(dialog, "Title", "dialog.spin.title", kTitle);
    ui_parts::label(dialog, "Text", "dialog.spin.text", {{0.05f, 0.78f}, {0.95f, 0.88f}});
    m.SpinChangeImage = ui_parts::picture(dialog, "Wheel", {{0.35f, 0.3f}, {0.65f, 0.75f}}, 1);
    for (int position = 0; position < kWheelPictureCount; ++position)
        m.SpinSprites.push_back(dialog.engine().resources().loadSprite(wheelPicturePath(position)));
    engine::Object& male =
        ui_parts::pictureCard(dialog, "ModelDaily", {{0.05f, 0.25f}, {0.3f, 0.75f}}, kModelSide,
                              portraitPicturePath(1))
            .object();
    engine::Object& female =
        ui_parts::pictureCard(dialog, "ModelDaily1", {{0.7f, 0.25f}, {0.95f, 0.75f}}, kModelSide,
                              portraitPicturePath(2))
            .object();
    male.setActive(false);
    female.setActive(false);
    m.ModelDaily = male;
    m.ModelDaily1 = female;
    ui_parts::button(dialog, "SpinButton", "dialog.spin.spin", {{0.35f, 0.1f}, {0.65f, 0.22f}},
                     handlerOf(m, [](MainMenuController& c) { c.SpinRun("Run"); }));
    ui_parts::button(dialog, "CloseButton", "common.close", {{0.75f, 0.02f}, {0.95f, 0.1f}},
                     handlerOf(m, [](MainMenuController& c) { c.SpinRun("Close"); }));
}

void buildLoadingScreen(engine::Object& canvas, MainMenuController& m) {
    engine::Image& screen = ui_parts::picture(canvas, "LoadingImage", {{0, 0}, {1, 1}}, 1);
    engine::Object& loading = screen.object();
    loading.setActive(false);
    loading.add<LoadingScreenADSMainMenu>();
    m.LoadingImage = screen;

    // The hint and the progress stand on a plate, to read over any of the pictures.
    ui_parts::textPlate(loading, "TextPlate", {{0.04f, 0.03f}, {0.96f, 0.42f}});
    constexpr Area kBar{{0.1f, 0.06f}, {0.9f, 0.1f}};
    ui_parts::picture(loading, "LoadingTrack", kBar, 0.3f).setRaycastTarget(false);
    engine::Image& fill = ui_parts::picture(loading, "LoadingFill", kBar, 0.9f);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setFillAmount(0);
    m.LoadingFill = fill;
    // Named "HintText": the label takes the key of the hint the controller drew for this visit.
    engine::Text& hint =
        ui_parts::label(loading, "HintText", "hint1", {{0.05f, 0.14f}, {0.95f, 0.3f}});
    hint.setColor(ui_parts::kOnPlateText);
    m.HintTextLoading = hint;
    ui_parts::label(loading, "LoadingText", "loading.text", {{0.3f, 0.32f}, {0.7f, 0.4f}})
        .setColor(ui_parts::kOnPlateText);
}
