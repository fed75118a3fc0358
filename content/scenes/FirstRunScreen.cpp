#include "content/scenes/FirstRunScreen.h"

#include "content/scenes/Handlers.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/SavedLanguageLoader.h"
#include "content/scenes/Services.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "game/frontend/PrivcyController.h"

using ui_parts::Area;

namespace {

constexpr engine::Vec2 kScreenSize{1280, 720};
constexpr std::string_view kPolicyAddress = "https://tidewild.example/privacy";

void buildConsentDialog(engine::Object& canvas, PrivcyController& p, FirstRunScreen& screen) {
    engine::Object& dialog =
        ui_parts::picture(canvas, "PrivcyDlg", {{0.15f, 0.1f}, {0.85f, 0.9f}}, ui_parts::kPanelGrey)
            .object();
    dialog.setActive(false);
    p.PrivcyDlg = dialog;
    ui_parts::label(dialog, "Title", "dialog.privacy.title", {{0.05f, 0.85f}, {0.95f, 0.97f}});
    ui_parts::label(dialog, "Text", "dialog.privacy.text", {{0.05f, 0.6f}, {0.95f, 0.84f}});

    ui_parts::label(dialog, "LanguageLabel", "settings.language", {{0.05f, 0.48f}, {0.45f, 0.56f}});
    // Entry texts as the controller recognises them ("Item 0: ENGLISH" ...).
    auto& languages = ui_parts::dropdown(
        dialog, "Languages", {{0.5f, 0.48f}, {0.95f, 0.56f}},
        {"ENGLISH", "SPANISH", "CHINESE", "PROTEGUES", "RUSSIAN", "FRENCH", "VIETNAMESE"});
    languages.onValueChanged().add(
        changeHandlerOf<int>(p, [](PrivcyController& c) { c.languageControl(); }));
    screen.languages = languages;

    ui_parts::label(dialog, "CharacterLabel", "settings.character",
                    {{0.05f, 0.36f}, {0.45f, 0.44f}});
    auto& gender = ui_parts::switchSlider(dialog, "Gender", {{0.5f, 0.36f}, {0.95f, 0.44f}}, "Male",
                                          "settings.male", "Female", "settings.female");
    gender.onValueChanged().add(
        changeHandlerOf<float>(p, [](PrivcyController& c) { c.GenderHandle(); }));
    p.Gender = gender;

    ui_parts::button(dialog, "ReadPolicyButton", "dialog.privacy.readPolicy",
                     {{0.05f, 0.06f}, {0.45f, 0.18f}},
                     handlerOf(p, [](PrivcyController& c) { c.OpenLink(kPolicyAddress); }));
    ui_parts::button(dialog, "AcceptButton", "dialog.privacy.accept",
                     {{0.55f, 0.06f}, {0.95f, 0.18f}},
                     handlerOf(p, [](PrivcyController& c) { c.Privcy(); }));
}

}  // namespace

FirstRunScreen buildFirstRun(engine::Scene& scene) {
    addServicesIfMissing(scene);
    FirstRunScreen screen;
    engine::Object& holder = scene.createObject("PrivcyController");
    // Created before the labels start, so they find the language loaded.
    holder.add<SavedLanguageLoader>();
    PrivcyController& p = holder.add<PrivcyController>();
    screen.controller = p;

    engine::Object& canvas = engine::createCanvas(scene, "Canvas", kScreenSize);
    ui_parts::drawnPicture(canvas, "Background", {{0, 0}, {1, 1}}, kMenuBackdropPicture, 0.3f);
    buildConsentDialog(canvas, p, screen);

    engine::Object& loading = ui_parts::picture(canvas, "Loading", {{0, 0}, {1, 1}}, 1).object();
    loading.setActive(false);
    ui_parts::label(loading, "LoadingText", "loading.text", {{0.3f, 0.05f}, {0.7f, 0.15f}});
    p.Loading = loading;
    return screen;
}
