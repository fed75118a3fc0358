#include "game/frontend/RewardDay.h"

namespace {

std::int32_t dateStamp(const engine::LocalDateTime& day) {
    return day.year * 10000 + day.month * 100 + day.day;
}

}  // namespace

bool isNewRewardDay(const engine::PrefStore& prefs, const engine::LocalDateTime& today) {
    if (SavedKeys::has(prefs, SavedKeys::RewardDate))
        return SavedKeys::read(prefs, SavedKeys::RewardDate) != dateStamp(today);
    return SavedKeys::read(prefs, SavedKeys::currentdate) != today.day;
}

void storeRewardDay(engine::PrefStore& prefs, const engine::LocalDateTime& today) {
    SavedKeys::write(prefs, SavedKeys::currentdate, today.day);
    SavedKeys::write(prefs, SavedKeys::RewardDate, dateStamp(today));
}
