#pragma once

#include "game/services/sound/SoundManager.h"

namespace engine {
class Engine;
}

// Runs one of the sound manager's operations (&SoundManager::ButtonSound, ...) on the registered
// manager. Without one (a scene built without sound) the sound is skipped with a debug line.
void playSound(engine::Engine& engine, void (SoundManager::*operation)());
