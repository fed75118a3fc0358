#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace render {

// The view the world is drawn from: the object the camera controller places on the player (or
// any perspective lens when the scene has no controller), its lens's field of view, and whether
// the player is seen from behind (so the player's body is drawn).
struct SceneCamera {
    engine::Vec3 eye;
    engine::Vec3 forward{0, 0, 1};
    engine::Vec3 up{0, 1, 0};
    float fieldOfView = 60;
    bool thirdPerson = false;
};

// Empty when nothing in the scenes looks at the world (the menus).
std::optional<SceneCamera> findSceneCamera(const engine::Engine& engine);

}  // namespace render
