#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

// A rope of hinged segments: at start the rope's root gets a fixed (kinematic) body, and each
// child, in order, a sprung hinge to the segment before it (the first to the root).
class Ropes : public engine::Behaviour {
public:
    // The body added to the root.
    engine::Ref<engine::RigidBody> RBody;

protected:
    void onStart() override;
};
