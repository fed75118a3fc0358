#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/CameraLens.h"

// Two-finger zoom: closing the fingers widens the view, spreading them narrows it. An
// orthographic camera keeps a view size of at least 0.1; a perspective one a field of view
// between 40 and 60 degrees.
class PinchZoom : public engine::Behaviour {
public:
    float perspectiveZoomSpeed = 0.2f;
    float orthoZoomSpeed = 0.5f;
    engine::Ref<CameraLens> camera;

protected:
    void onFrame() override;
};
