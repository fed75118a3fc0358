#include "content/scenes/SpinWheelLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/MainMenuController.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kWedge = 2 * kPi / 6;
// The steps of a spin, and how quickly the wheel closes on where it is heading.
constexpr std::int32_t kSpinSteps = 40;
constexpr float kEase = 14;
// The rewards by wheel position, as the language names them.
constexpr const char* kRewardItems[] = {"Apple", "Meat", "Coconut", "Wood", "Stone", "Metal"};

// The first turn at or past `from` that puts the wedge standing at `at` under the pointer.
float nextAt(float at, float from) {
    return at + 2 * kPi * std::ceil((from - at) / (2 * kPi) - 1e-4f);
}

}  // namespace

int SpinWheelLook::rewardAt(float angle) {
    const float turns = angle / kWedge;
    const int wedge = static_cast<int>(std::lround(turns)) % 6;
    return wedge < 0 ? wedge + 6 : wedge;
}

int SpinWheelLook::shownReward() const {
    const MainMenuController* m = menu.get();
    if (!m || !m->SpinChangeImage)
        return 0;
    const auto& shown = m->SpinChangeImage->sprite();
    for (std::size_t i = 0; i < m->SpinSprites.size(); ++i)
        if (m->SpinSprites[i] == shown)
            return static_cast<int>(i);
    return 0;
}

void SpinWheelLook::onEnable() {
    // A dialog opened afresh stands on the reward shown, with nothing won yet.
    won_ = false;
    seenStep_ = menu ? menu->count : 0;
    seenReward_ = shownReward();
    angle_ = goal_ = static_cast<float>(shownReward()) * kWedge;
    if (engine::Text* text = result.get())
        text->setText({});
    onFrame();
}

void SpinWheelLook::onFrame() {
    MainMenuController* m = menu.get();
    if (!m)
        return;
    const std::int32_t step = m->count;
    const int reward = shownReward();
    if (step != seenStep_ || reward != seenReward_) {
        seenStep_ = step;
        seenReward_ = reward;
        // Round to the shown reward, at least as far on as the spin has left to run.
        const float left = static_cast<float>(std::max(kSpinSteps - step, 0));
        const float least = step >= kSpinSteps ? 0 : kWedge + 2 * kPi * left / kSpinSteps;
        const float at = static_cast<float>(reward) * kWedge;
        goal_ = nextAt(at, std::max(angle_ + least, goal_));
    }
    if (!won_ && step >= kSpinSteps && saved_keys::has(engine().prefs(), saved_keys::SpinValue)) {
        // The stored reward: the last one shown, or today's from before the dialog opened.
        const int prize =
            std::clamp(saved_keys::read(engine().prefs(), saved_keys::SpinValue) - 1, 0, 5);
        won_ = true;
        const float at = static_cast<float>(prize) * kWedge;
        goal_ = nextAt(at, std::max(angle_, goal_));
        if (engine::Text* text = result.get())
            text->setText(fillIn(LocalizationManager::textOr("dialog.spin.won", "You won {0}!"),
                                 {itemText(kRewardItems[prize])}));
    }
    const float dt = static_cast<float>(engine().time().deltaTime());
    angle_ += (goal_ - angle_) * std::min(1.0f, dt * kEase);
    if (std::abs(goal_ - angle_) < 1e-4f)
        angle_ = goal_;
    if (engine::Image* wheel = disc.get())
        wheel->setRotation(angle_);
    if (ButtonLook* look = spinButton.get()) {
        const bool offered = !m->DailyRewardButton || m->DailyRewardButton->interactable();
        look->looksSpent = !offered;
    }
}
