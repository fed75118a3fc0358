#pragma once

#include "engine/core/Component.h"

// How a camera on this object projects the world: orthographic with a view size (half the view's
// height in world units), or perspective with a vertical field of view in degrees. The renderer
// reads it.
class CameraLens : public engine::Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
};
