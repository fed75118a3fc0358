#pragma once

#include "engine/core/Component.h"

// A light that shines along its object's forward axis from infinitely far away, like the sun.
// Its direction is its object's rotation; the renderer reads both.
class DirectionalLight : public engine::Component {
public:
    float intensity = 1;
};
