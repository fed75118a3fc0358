/*
 * Takes the player from the first screen to the main menu, at once when consent is already saved
 * and otherwise after the agree button. Both ways meet in goToMainMenu, which shows the loading
 * picture and starts the scene load as a task. The gender slider and the language list write their
 * choices to the saved settings, which the main menu reads back when it starts.
 */
#include "game/frontend/PrivcyController.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/LanguageLoading.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/SceneLoading.h"
#include "game/frontend/SliderSwitch.h"
#include "game/frontend/WidgetHelpers.h"
#include "game/services/localization/Languages.h"

namespace {

constexpr std::string_view kMainMenuScene = "MainMenu";
// The screen's loading pictures are "Loading/1" to "Loading/5".
constexpr int kLoadingPictures = 5;

// The language of a picked list entry ("Item 6: VIETNAMESE"), or nothing for any other name.
std::optional<std::string_view> languageOfEntry(std::string_view entryName) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // The name is built by the dropdown's own rule rather than taken apart, so the position of
        // each language in kLanguages has to match its place in the list.
        if (engine::Dropdown::entryName(static_cast<int>(i), kLanguages[i].firstRunEntry) ==
            entryName)
            return kLanguages[i].file;
    }
    return std::nullopt;
}

}  // namespace

void PrivcyController::onStart() {
    // Chosen first, so the picture is in place when goToMainMenu shows its object.
    showLoadingPicture();
    if (saved_keys::has(engine().prefs(), saved_keys::Privcy)) {
        goToMainMenu();
    } else {
        setShown(PrivcyDlg, true);
    }
    const auto gender =
        switchPosition(kGenderWords, saved_keys::read(engine().prefs(), saved_keys::Gender));
    if (gender && Gender)
        Gender->setValueWithoutNotify(static_cast<float>(*gender));
    // Also saves the position just restored, or the slider's own one when the saved word is
    // unknown.
    GenderHandle();
}

void PrivcyController::showLoadingPicture() {
    const int number = engine().random().range(1, kLoadingPictures + 1);
    engine::Image* picture = Loading ? Loading->get<engine::Image>() : nullptr;
    if (!picture)
        return;
    if (auto sprite = engine().resources().loadSprite("Loading/" + std::to_string(number)))
        picture->setSprite(std::move(sprite));
}

void PrivcyController::Privcy() {
    playSound(engine(), &SoundManager::ButtonSound);
    saved_keys::write(engine().prefs(), saved_keys::Privcy, "Yes");
    goToMainMenu();
}

void PrivcyController::goToMainMenu() {
    setShown(PrivcyDlg, false);
    setShown(Loading, true);
    startTask(LoadingFun(std::string(kMainMenuScene)), "LoadingFun");
}

engine::Task PrivcyController::LoadingFun(std::string SceneName) {
    return followSceneLoad(engine(), std::move(SceneName));
}

void PrivcyController::OpenLink(std::string_view Linkk) {
    playSound(engine(), &SoundManager::ButtonSound);
    engine().app().openAddress(Linkk);
}

void PrivcyController::GenderHandle() {
    playSound(engine(), &SoundManager::ButtonSound);
    if (!Gender)
        return;
    // A slider at 0.5 has no word, so the saved gender stays.
    if (const auto gender = switchWord(kGenderWords, Gender->value()))
        saved_keys::write(engine().prefs(), saved_keys::Gender, *gender);
}

void PrivcyController::languageControl() {
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    const engine::Object* picked = events ? events->selected() : nullptr;
    if (const auto language = picked ? languageOfEntry(picked->name()) : std::nullopt)
        saved_keys::write(engine().prefs(), saved_keys::Language, *language);
    // Runs even when nothing was recognised above; the language saved before is then loaded again.
    loadLanguage(engine(), saved_keys::read(engine().prefs(), saved_keys::Language));
}
