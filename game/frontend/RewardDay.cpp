/*
 * Packs a calendar date into one number so that reward days can be compared and saved as a single
 * value.
 */
#include "game/frontend/RewardDay.h"

namespace {

std::int32_t dateStamp(const engine::LocalDateTime& day) {
    // Year 2024, month 3, day 7 gives 20240307, so no two dates share a number.
    return day.year * 10000 + day.month * 100 + day.day;
}

}  // namespace

bool isNewRewardDay(const engine::PrefStore& prefs, const engine::LocalDateTime& today) {
    if (saved_keys::has(prefs, saved_keys::RewardDate))
        return saved_keys::read(prefs, saved_keys::RewardDate) != dateStamp(today);
    return saved_keys::read(prefs, saved_keys::currentdate) != today.day;
}

void storeRewardDay(engine::PrefStore& prefs, const engine::LocalDateTime& today) {
    saved_keys::write(prefs, saved_keys::currentdate, today.day);
    saved_keys::write(prefs, saved_keys::RewardDate, dateStamp(today));
}
