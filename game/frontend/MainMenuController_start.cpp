// The main menu's creation and start steps: the saved settings come back into the widgets.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/LoadingHints.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/LanguageLoading.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/SliderSwitch.h"
#include "game/frontend/TimeCounter.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

constexpr std::string_view kLog = "MENU";
constexpr int kTargetFrameRate = 60;
constexpr std::string_view kLoadingPictures = "Loading";
// Quality levels run from 0 to this.
constexpr std::int32_t kHighestQuality = 5;

}  // namespace

// Runs ahead of onStart, which relies on two results: the loaded language for the hint text, and
// temp for both the hint and the picture.
void MainMenuController::onCreate() {
    const std::string language = saved_keys::read(engine().prefs(), saved_keys::Language);
    loadLanguage(engine(), language);
    // The list shows the saved language without its change handler running; a language that has no
    // position leaves the widget as the scene set it.
    if (const auto position = languagePosition(language); position && LanguageDropDown)
        LanguageDropDown->setValueWithoutNotify(*position);

    // Drawn here, not at start: the scene's hint label reads it in its own start step.
    temp = engine().random().range(1, kMenuLoadingHintCount + 1);
}

// The order matters: the picture and hint need temp from onCreate, and the volume comes before
// setGamePlaySound so that the audio source has its saved level when the start sound is requested.
void MainMenuController::onStart() {
    engine().app().setScreenMaySleep(false);
    engine().time().setTimeScale(1);
    Timeobj = object().get<TimeCounter>();

    showLoadingPicture();
    HintsLoading(temp);
    restoreQuality();
    restoreVolume();
    setGamePlaySound();
    restoreDailyRewardButton();
    restoreSwitches();
    // The countdown needs the reward button as the saved state left it.
    if (Timeobj)
        Timeobj->resumeTodaysCountdown();
}

void MainMenuController::onFrame() {
    engine().app().setTargetFrameRate(kTargetFrameRate);
}

void MainMenuController::showLoadingPicture() {
    loadings = engine().resources().loadAllSprites(kLoadingPictures);
    // temp counts from 1 and the list from 0, so 3 shows loadings[2]. A temp of 0 would wrap to a
    // huge unsigned number and fail the size test below.
    const auto picture = static_cast<std::size_t>(temp - 1);
    if (picture < loadings.size() && LoadingImage) {
        LoadingImage->setSprite(loadings[picture]);
    } else {
        engine().log().warning(kLog, "no loading picture " + std::to_string(temp) + " of " +
                                         std::to_string(loadings.size()));
    }
}

void MainMenuController::HintsLoading(std::int32_t val) {
    // Values outside 1 to kMenuLoadingHintCount are ignored, which keeps the array index below
    // from going negative or past the hints.
    if (val < 1 || val > kMenuLoadingHintCount || !HintTextLoading)
        return;
    // The value 3 looks up "hint3" in the loaded language and falls back to kLoadingHints[2].
    HintTextLoading->setText(LocalizationManager::textOr(
        "hint" + std::to_string(val), kLoadingHints[static_cast<std::size_t>(val - 1)]));
}

void MainMenuController::restoreQuality() {
    std::int32_t level = saved_keys::read(engine().prefs(), saved_keys::Graphic);
    if (level < 0 || level > kHighestQuality) {
        engine().log().warning(kLog, "saved quality level " + std::to_string(level) +
                                         " does not exist; level " +
                                         std::to_string(saved_keys::Graphic.fallback) + " is used");
        // Only the level applied now is corrected; the saved number stays as it was.
        level = saved_keys::Graphic.fallback;
    }
    engine().app().setQualityLevel(level);
    if (dropdwn)
        dropdwn->setValueWithoutNotify(level);
}

void MainMenuController::restoreVolume() {
    float volume = saved_keys::read(engine().prefs(), saved_keys::Volume);
    // This has to come before the clamp: NaN compares false with both limits, so std::clamp would
    // hand it on unchanged. Infinity takes the default too.
    if (!std::isfinite(volume)) {
        engine().log().warning(kLog, "saved volume is not a number; the default is used");
        volume = saved_keys::Volume.fallback;
    }
    // A saved 1.4 becomes 1 and -0.2 becomes 0, so source and slider get the same value.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->audio_source)
        sound->audio_source->setVolume(volume);
    if (Volumeslider)
        Volumeslider->setValueWithoutNotify(volume);
}

void MainMenuController::setGamePlaySound() {
    // The saved number is inverted: 0 means sound on and anything else off. The slider below
    // follows the same sense, at 0 for on and 1 for off.
    const bool soundOn = saved_keys::read(engine().prefs(), saved_keys::sound) == 0;
    if (soundOn) {
        if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->audio_source)
            sound->audio_source->setEnabled(true);
        playSound(engine(), &SoundManager::StartGamePlaySound);
    }
    if (SoundHandler)
        SoundHandler->setValueWithoutNotify(soundOn ? 0.0f : 1.0f);
    refreshBirdSound();
}

void MainMenuController::restoreDailyRewardButton() {
    const std::string state = saved_keys::read(engine().prefs(), saved_keys::DailyReward);
    // Only the two exact words decide; with any other text the button keeps the state it had.
    // resumeTodaysCountdown reads that state later.
    if (!DailyRewardButton || (state != "true" && state != "false"))
        return;
    DailyRewardButton->setInteractable(state == "true");
}

void MainMenuController::restoreSwitches() {
    const engine::PrefStore& prefs = engine().prefs();
    // A saved word that is neither position counts as the second one.
    if (ControlHandler) {
        const auto mode =
            switchPosition(kControlModeWords, saved_keys::read(prefs, saved_keys::Mode));
        ControlHandler->setValueWithoutNotify(static_cast<float>(mode.value_or(1)));
    }
    if (PickItemHandler) {
        const auto pickUp =
            switchPosition(kPickUpModeWords, saved_keys::read(prefs, saved_keys::PickItemMode));
        PickItemHandler->setValueWithoutNotify(static_cast<float>(pickUp.value_or(1)));
    }
    const auto gender = switchPosition(kGenderWords, saved_keys::read(prefs, saved_keys::Gender));
    // Unlike the two switches above, an unknown gender word leaves this slider where it is.
    if (gender && Genderslider)
        Genderslider->setValueWithoutNotify(static_cast<float>(*gender));
    showGenderPreview();
}
