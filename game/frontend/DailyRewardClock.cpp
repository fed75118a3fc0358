/*
 * Compares the saved reward day with the device clock when the menu starts, and on a new day
 * stores the day and then announces the reward. A first run, with no day saved, takes the same two
 * steps.
 */
#include "game/frontend/DailyRewardClock.h"

#include "engine/core/Engine.h"
#include "engine/notifications/Notifications.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/RewardDay.h"

namespace {

constexpr double kReminderDelaySeconds = 12 * 60 * 60;

engine::LocalNotification reminder() {
    engine::LocalNotification note;
    note.title = "Tidewild";
    note.text = "Your daily reward are ready";
    note.smallIcon = "icon_star";
    note.largeIcon = "icon_app";
    note.color = {0.0f, 0.6f, 1.0f, 1.0f};
    note.delaySeconds = kReminderDelaySeconds;
    return note;
}

}  // namespace

void DailyRewardClock::onStart() {
    engine::PrefStore& prefs = engine().prefs();
    if (!saved_keys::has(prefs, saved_keys::currentdate)) {
        storeRewardDay(prefs, engine().app().clock().now());
        scheduleReminder();
    }
    // After a first run the day was stored just above, so this check does not schedule a second
    // reminder unless midnight passes between the two clock reads.
    const engine::LocalDateTime today = engine().app().clock().now();
    if (isNewRewardDay(prefs, today)) {
        storeRewardDay(prefs, today);
        scheduleReminder();
    }
    // Each menu start puts this back to 0, whatever storeToggle saved before.
    saved_keys::write(prefs, saved_keys::toggle, 0);
    if (!saved_keys::has(prefs, saved_keys::DailyReward))
        saved_keys::write(prefs, saved_keys::DailyReward, "true");
}

void DailyRewardClock::scheduleReminder() {
    saved_keys::write(engine().prefs(), saved_keys::DailyReward, "true");
    // A result of 0 means the post was refused; that is only logged, and the button is still
    // offered.
    if (engine::Notifications::of(engine()).post(reminder()) == 0)
        engine().log().warning("REWARD", "the device refused the daily reminder");
    auto* menu = engine().findOfType<MainMenuController>(true);
    if (menu && menu->DailyRewardButton)
        menu->DailyRewardButton->setInteractable(true);
}

void DailyRewardClock::storeToggle(std::int32_t value) {
    saved_keys::write(engine().prefs(), saved_keys::toggle, value);
}
