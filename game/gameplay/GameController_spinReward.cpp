#include <array>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"

namespace {

// The item id of each picture of the spin wheel; "SpinValue" n is entry n - 1.
constexpr std::array<std::int32_t, 6> kSpinRewards = {
    36,  // apple
    46,  // raw meat
    37,  // coconut
    45,  // wood
    43,  // stone
    40,  // metal
};

}  // namespace

void GameController::TutorialSystemHandleFunction() {
    if (saved_keys::has(engine().prefs(), saved_keys::SpinValue))
        SpinItemsAdd();
}

void GameController::SpinItemsAdd() {
    engine::PrefStore& prefs = engine().prefs();
    const std::int32_t value = saved_keys::read(prefs, saved_keys::SpinValue);
    engine().log().debug(kGameplayLog, "SpinValue " + std::to_string(value));
    if (value >= 1 && value <= static_cast<std::int32_t>(kSpinRewards.size())) {
        // A granted reward is no pick-up: no first-time help for it.
        dailyrewardflg = false;
        const std::int32_t item = kSpinRewards[static_cast<std::size_t>(value - 1)];
        if (additeminventory(item, 1))
            onGained.raise({Gain::DailyReward, item, 1, {}});
    } else {
        engine().log().warning(kGameplayLog, "no spin reward for " + std::to_string(value));
    }
    saved_keys::erase(prefs, saved_keys::SpinValue);
}
