#include "content/scenes/FirstRunScreen.h"

#include <optional>
#include <string>

#include "content/scenes/Handlers.h"
#include "content/scenes/MenuSheet.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/SavedLanguageLoader.h"
#include "content/scenes/Services.h"
#include "content/scenes/TextSizeChoice.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/PrivcyController.h"
#include "game/services/localization/Languages.h"

using ui_parts::Area;

namespace {

constexpr engine::Vec2 kScreenSize{1280, 720};
constexpr std::string_view kPolicyAddress = "https://tidewild.example/privacy";

// The consent dialog at its phone size: title and text on top, a row each for the language, the
// text size (so a player who cannot read the first texts can make them larger before anything
// else) and the character, the two buttons at the foot.
constexpr MenuSheet kDialog{{700, 358}};
constexpr float kRowHeight = 48, kLabelLeft = 24, kLabelWidth = 240, kControlLeft = 284,
                kControlWidth = 392, kTextSizeTop = 180, kCharacterTop = 236, kButtonsTop = 298;

void buildConsentDialog(engine::Object& canvas, PrivcyController& p, FirstRunScreen& screen) {
    engine::Object& dialog = kDialog.hiddenDialog(canvas, "PrivcyDlg");
    p.PrivcyDlg = dialog;
    // The game's mark and name over the dialog's own title, in the top-left corner.
    ui_parts::drawnPicture(dialog, "Logo", kDialog.at(20, 10, 56, 56), theme::kLogo, 1)
        .setRaycastTarget(false);
    ui_parts::drawnPicture(dialog, "GameTitle", kDialog.at(84, 10, 48 * theme::kTitleAspect, 48),
                           theme::kTitle, 1)
        .setRaycastTarget(false);
    ui_parts::label(dialog, "Title", "dialog.privacy.title", kDialog.at(300, 16, 376, 36))
        .setFontSize(kMenuTitleSize);
    // The text takes the whole band down to the first row, room for three lines at its size.
    ui_parts::label(dialog, "Text", "dialog.privacy.text", kDialog.at(24, 66, 652, 56));

    ui_parts::label(dialog, "LanguageLabel", "settings.language",
                    kDialog.at(kLabelLeft, 124, kLabelWidth, kRowHeight));
    // Entry texts as the controller recognises them ("Item 0: ENGLISH" ...).
    auto& languages = ui_parts::dropdown(dialog, "Languages",
                                         kDialog.at(kControlLeft, 124, kControlWidth, kRowHeight),
                                         languageEntries(&Language::firstRunEntry));
    languages.onValueChanged().subscribe(
        changeHandlerOf<int>(p, [](PrivcyController& c) { c.languageControl(); }));
    // Each language in its own words; the entries keep the names the controller knows.
    ui_parts::showOptionsAs(languages, languageEntries(&Language::ownName));
    // The list opens on the language the screen is in, not on its first entry.
    const std::string saved = saved_keys::read(canvas.engine().prefs(), saved_keys::Language);
    if (const std::optional<int> position = languagePosition(saved))
        languages.setValueWithoutNotify(*position);
    screen.languages = languages;

    ui_parts::label(dialog, "CharacterLabel", "settings.character",
                    kDialog.at(kLabelLeft, kCharacterTop, kLabelWidth, kRowHeight));
    auto& gender = ui_parts::switchSlider(
        dialog, "Gender", kDialog.at(kControlLeft, kCharacterTop, kControlWidth, kRowHeight),
        "Male", "settings.male", "Female", "settings.female");
    gender.onValueChanged().subscribe(
        changeHandlerOf<float>(p, [](PrivcyController& c) { c.GenderHandle(); }));
    p.Gender = gender;

    ui_parts::iconButton(dialog, "ReadPolicyButton", "dialog.privacy.readPolicy", "Shield",
                         kDialog.at(24, kButtonsTop, 310, kRowHeight),
                         handlerOf(p, [](PrivcyController& c) { c.OpenLink(kPolicyAddress); }),
                         theme::Face::Card);
    ui_parts::iconButton(dialog, "AcceptButton", "dialog.privacy.accept", "Yes",
                         kDialog.at(366, kButtonsTop, 310, kRowHeight),
                         handlerOf(p, [](PrivcyController& c) { c.Privcy(); }));

    // After the dialog's first children, which the controller and the scripts know.
    ui_parts::label(dialog, "TextSizeLabel", "options.textSize",
                    kDialog.at(kLabelLeft, kTextSizeTop, kLabelWidth, kRowHeight));
    textSizeChoice(dialog, "TextSize",
                   kDialog.at(kControlLeft, kTextSizeTop, kControlWidth, kRowHeight));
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
