#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace engine {
class Engine;
}

// Starts loading a scene and follows the load frame by frame until the new scene replaces the
// current one (which ends the task with the behaviour that owns it). `onProgress`, when given,
// gets each frame's progress stretched from the engine's 0..0.9 to 0..1, filling no faster than
// over LoadingPace::kSeconds, and the new scene waits for the bar to fill. A scene that cannot be
// loaded is logged as an error and the task ends, leaving the player where they are.
engine::Task followSceneLoad(engine::Engine& engine, std::string sceneName,
                             std::function<void(float)> onProgress = {});
