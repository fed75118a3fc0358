// The daily spin: the wheel's dialog and the spin itself. The reward is only stored here, under
// "SpinValue"; the gameplay scene grants it when it starts.

#include <string>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/SliderSwitch.h"
#include "game/frontend/TimeCounter.h"
#include "game/frontend/WidgetHelpers.h"

namespace {

constexpr std::string_view kLog = "MENU";
// A spin shows this many pictures, one every kSpinStepSeconds; the last one is the reward.
constexpr std::int32_t kSpinSteps = 40;
constexpr double kSpinStepSeconds = 0.05;
// The wheel's pictures; "SpinValue" is a picture's position plus 1.
constexpr int kWheelPictures = 6;

}  // namespace

void MainMenuController::SpinRun(std::string_view task) {
    playSound(engine(), &SoundManager::ButtonSound);
    if (task == "Open") {
        openSpinDialog();
    } else if (task == "Close") {
        closeSpinDialog();
    } else if (task == "Run") {
        if (spinAllowed()) {
            runSpin();
        } else {
            engine().log().debug(kLog, "no spin now: the daily reward is not offered");
        }
    }
}

void MainMenuController::openSpinDialog() {
    setShown(SpinDlg, true);
    if (SpinChangeImage && !SpinSprites.empty())
        SpinChangeImage->setSprite(SpinSprites.front());
    setShown(CloseThings, false);
    const auto gender =
        switchPosition(kGenderWords, saved_keys::read(engine().prefs(), saved_keys::Gender));
    if (!gender)
        return;
    setShown(ModelDaily, *gender == 0);
    setShown(ModelDaily1, *gender == 1);
}

void MainMenuController::closeSpinDialog() {
    setShown(SpinDlg, false);
    setShown(CloseThings, true);
    setShown(ModelDaily, false);
    setShown(ModelDaily1, false);
}

bool MainMenuController::spinAllowed() const {
    // "Run" makes the button unusable until the countdown ends, so this also refuses a second
    // press while the wheel still turns.
    return !DailyRewardButton || DailyRewardButton->interactable();
}

void MainMenuController::runSpin() {
    count = 0;
    if (DailyRewardButton)
        DailyRewardButton->setInteractable(false);
    if (TimeCounter* countdown = Timeobj.get()) {
        countdown->countFromTimeOfDay();
        countdown->StartTime();
        countdown->check = true;
    }
    engine().log().debug(
        kLog, "spin on day " + std::to_string(engine().app().clock().now().day) + " of the month");
    startTask(SpinHandler(), "SpinHandler");
}

engine::Task MainMenuController::SpinHandler() {
    while (true) {
        ++count;
        co_await engine::waitSeconds(kSpinStepSeconds);
        const int position = engine().random().range(0, kWheelPictures);
        if (SpinChangeImage && static_cast<std::size_t>(position) < SpinSprites.size())
            SpinChangeImage->setSprite(SpinSprites[static_cast<std::size_t>(position)]);
        playSound(engine(), &SoundManager::SpinnerRotationSound);
        if (count >= kSpinSteps) {
            engine::PrefStore& prefs = engine().prefs();
            saved_keys::write(prefs, saved_keys::SpinValue, position + 1);
            saved_keys::write(prefs, saved_keys::DailyReward, "false");
            playSound(engine(), &SoundManager::SparkSoundfun);
            co_return;
        }
    }
}
