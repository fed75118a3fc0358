/*
 * Takes a component through creation, enabling, disabling and destruction. enableNotified_
 * remembers whether onEnable() was the last of the pair to run, so enable and disable calls
 * alternate.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Only the flag changes here; a later wake() reads it.
    if (!created_ || !object_->activeInHierarchy() || !object_->scene().live())
        return;
    if (enabled && !enableNotified_) {
        enableNotified_ = true;
        onEnable();
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        onDisable();
    }
}

void Component::wake() {
    if (!alive())
        return;
    if (!created_) {
        created_ = true;
        registerWithEngine();
        onCreate();
    }
    // Tested afresh, since onCreate() may have disabled or destroyed the component.
    if (enabled_ && !enableNotified_ && object_->activeInHierarchy() && alive()) {
        enableNotified_ = true;
        onEnable();
    }
}

void Component::sleep(bool stopTasks) {
    if (enableNotified_) {
        enableNotified_ = false;
        onDisable();
    }
    if (stopTasks)
        stopOwnTasks();
}

void Component::destroyNow() {
    if (!alive())
        return;
    // onDisable() comes before onDestroy(), and both run while the component is still registered
    // and alive.
    sleep(true);
    if (created_)
        onDestroy();
    unregisterFromEngine();
    endLifetime();
}

}  // namespace engine
