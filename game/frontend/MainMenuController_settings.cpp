// The main menu's settings handlers: sound, volume, quality, control and pick-up modes, gender
// and language. Each stores its setting at once.

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/QualityLevels.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/LanguageLoading.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/SliderSwitch.h"
#include "game/frontend/WidgetHelpers.h"
#include "game/services/localization/Languages.h"

namespace {

constexpr std::string_view kLog = "MENU";

// The quality level of a picked list entry ("Item 3: Good"), or -1 for any other name.
int qualityOfEntry(std::string_view entryName) {
    // Rebuilds each entry name with the dropdown's own naming and compares it whole, so "Item 3:
    // Good" matches at level 3 and returns 3.
    for (std::size_t level = 0; level < kQualityNames.size(); ++level) {
        const int asInt = static_cast<int>(level);
        if (engine::Dropdown::entryName(asInt, kQualityNames[level]) == entryName)
            return asInt;
    }
    return -1;
}

}  // namespace

// ---- Sound ----

void MainMenuController::soundmange() {
    if (!SoundHandler)
        return;
    // Position 0 is on, so 0 sends "On" and 1 sends "Off".
    SoundControl(SoundHandler->value() != 0 ? "Off" : "On");
}

void MainMenuController::SoundControl(std::string_view soundaction) {
    engine::PrefStore& prefs = engine().prefs();
    if (soundaction == "On") {
        saved_keys::write(prefs, saved_keys::sound, 0);
        playSound(engine(), &SoundManager::StartGamePlaySound);
        playSound(engine(), &SoundManager::ButtonSound);
    } else if (soundaction == "Off") {
        saved_keys::write(prefs, saved_keys::sound, 1);
        playSound(engine(), &SoundManager::StopGamePlaySound);
    } else if (soundaction == "Volume") {
        if (!Volumeslider)
            return;
        const float volume = Volumeslider->value();
        if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->audio_source)
            sound->audio_source->setVolume(volume);
        // Stored even when there is no sound manager or audio source to apply it to.
        saved_keys::write(prefs, saved_keys::Volume, volume);
    } else {
        // Nothing was stored, so the birds need no refresh.
        return;
    }
    // Must follow the writes above: it reads the switch and the volume back from the saved
    // settings, and would otherwise act on the old values.
    refreshBirdSound();
}

void MainMenuController::refreshBirdSound() {
    const engine::PrefStore& prefs = engine().prefs();
    // The saved switch is inverted, 0 meaning on. With sound 0 and volume 0.5 the birds are
    // active; sound 1 or volume 0 silences them.
    const bool soundOn = saved_keys::read(prefs, saved_keys::sound) == 0;
    setShown(BirdSound, soundOn && saved_keys::read(prefs, saved_keys::Volume) > 0);
}

// ---- Graphics quality ----

void MainMenuController::OnGraphicSetting() {
    // A call while the dropdown is missing or hidden leaves the quality alone.
    if (!dropdwn || !dropdwn->object().activeInHierarchy())
        return;
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    // The level comes from the name of the selected object, not from the dropdown's value, so this
    // has to run while the picked entry is still selected.
    const engine::Object* picked = events ? events->selected() : nullptr;
    const int level = picked ? qualityOfEntry(picked->name()) : -1;
    // A missing event system, an empty selection and a foreign name all arrive here as -1; level 0
    // is a valid pick.
    if (level < 0) {
        engine().log().debug(kLog, "the picked quality entry is none of the quality levels");
        return;
    }
    engine().app().setQualityLevel(level);
    saved_keys::write(engine().prefs(), saved_keys::Graphic, level);
}

// ---- Two-position switches ----

void MainMenuController::OnControlSetting() {
    playSound(engine(), &SoundManager::ButtonSound);
    if (!ControlHandler)
        return;
    // When the position has no word, the saved mode stays as it was.
    if (const auto mode = switchWord(kControlModeWords, ControlHandler->value()))
        saved_keys::write(engine().prefs(), saved_keys::Mode, *mode);
}

void MainMenuController::OnPickItemMode() {
    playSound(engine(), &SoundManager::ButtonSound);
    if (!PickItemHandler)
        return;
    if (const auto mode = switchWord(kPickUpModeWords, PickItemHandler->value()))
        saved_keys::write(engine().prefs(), saved_keys::PickItemMode, *mode);
}

void MainMenuController::GenderHandler() {
    playSound(engine(), &SoundManager::ButtonSound);
    if (!Genderslider)
        return;
    if (const auto gender = switchWord(kGenderWords, Genderslider->value()))
        saved_keys::write(engine().prefs(), saved_keys::Gender, *gender);
    // Runs after the write because it reads the gender back from the saved settings; if nothing
    // was written, it shows the gender saved earlier.
    showGenderPreview();
}

void MainMenuController::showGenderPreview() {
    // Turns the saved word back into a position through the same table GenderHandler writes from,
    // so the order of that table must match the order of the previews.
    const auto gender =
        switchPosition(kGenderWords, saved_keys::read(engine().prefs(), saved_keys::Gender));
    const engine::Object* previews = CloseThings.get();
    if (!gender || !previews)
        return;
    for (std::size_t i = 0; i < kGenderWords.size(); ++i) {
        // The position doubles as the child index: for position 1, child 0 is hidden and child 1
        // shown. A missing preview is skipped.
        if (engine::Object* preview = previews->child(i))
            preview->setActive(static_cast<int>(i) == *gender);
    }
}

// ---- Language ----

void MainMenuController::languageControl() {
    if (!LanguageDropDown)
        return;
    const auto language = languageAt(LanguageDropDown->value());
    // An entry without a language changes neither the labels nor the saved choice.
    if (!language)
        return;
    loadLanguage(engine(), *language);
    // loadLanguage reports no result, so the choice is saved even when the load was skipped for
    // lack of a manager.
    saved_keys::write(engine().prefs(), saved_keys::Language, *language);
}
