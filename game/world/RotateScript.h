#pragma once

#include "engine/core/Behaviour.h"

// Spins its object about its own negative z axis by a fixed 5 degrees each frame.
class RotateScript : public engine::Behaviour {
protected:
    void onFrame() override;
};
