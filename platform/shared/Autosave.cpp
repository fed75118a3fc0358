/*
 * Spaces saves at least kIntervalSeconds apart: the first tick only starts the timer, and a due
 * tick moves the deadline even when nothing changed.
 */
#include "platform/shared/Autosave.h"

#include "engine/prefs/PrefStore.h"

namespace platform {

void Autosave::tick(engine::PrefStore& prefs, double nowSeconds) {
    if (!started_) {
        started_ = true;
        next_ = nowSeconds + kIntervalSeconds;
        return;
    }
    if (nowSeconds < next_)
        return;
    next_ = nowSeconds + kIntervalSeconds;
    if (prefs.hasUnsavedChanges())
        prefs.save();
}

}  // namespace platform
