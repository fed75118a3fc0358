/*
 * Calls the chosen operation on the registered SoundManager, looked up afresh for each call, or
 * logs its absence.
 */
#include "game/frontend/MenuSounds.h"

#include "engine/core/Engine.h"

void playSound(engine::Engine& engine, void (SoundManager::*operation)()) {
    SoundManager* manager = SoundManager::Instance.get();
    if (!manager) {
        engine.log().debug("FRONTEND", "no sound manager is registered; the sound is skipped");
        return;
    }
    (manager->*operation)();
}
