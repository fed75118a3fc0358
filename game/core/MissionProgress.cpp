/*
 * Raises the saved mission number by one, counting from 0 when none is stored.
 */
#include "game/core/MissionProgress.h"

#include "game/core/SavedKeys.h"

std::int32_t advanceMission(engine::PrefStore& prefs) {
    const std::int32_t done = saved_keys::read(prefs, saved_keys::Mission);
    saved_keys::write(prefs, saved_keys::Mission, done + 1);
    return done;
}
