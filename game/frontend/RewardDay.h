#pragma once

#include "engine/core/LocalClock.h"
#include "game/core/SavedKeys.h"

// Whether `today` is another calendar day than the last reward day. A save that has no
// "RewardDate" yet is judged by the day of the month in "currentdate" alone.
bool isNewRewardDay(const engine::PrefStore& prefs, const engine::LocalDateTime& today);
// Stores `today` as the last reward day: its day of the month under "currentdate", as before, and
// the whole date under "RewardDate".
void storeRewardDay(engine::PrefStore& prefs, const engine::LocalDateTime& today);
