#pragma once

#include <vector>

#include "engine/physics/SolverBody.h"

namespace engine {

// The velocity rows of hinge joints during one step: the two anchor points held together, the
// two hinge axes held in line, and the spring about the axis when it is used.
class HingeSolver {
public:
    // One hinge as the step found it. Body b is 0 (the ground) for a joint held to the world.
    struct Setup {
        int a = 0;
        int b = 0;
        Vec3 anchorOnA;
        Vec3 anchorOnB;
        Vec3 axisOfA;
        Vec3 axisOfB;
        bool spring = false;
        float strength = 0;
        float damper = 0;
        // The spring's angle minus its target, radians.
        float angleError = 0;
    };

    void clear() { hinges_.clear(); }
    void add(const Setup& setup, const std::vector<SolverBody>& bodies, float dt);
    void solve(std::vector<SolverBody>& bodies);

private:
    struct Constraint {
        int a;
        int b;
        Vec3 offsetA;
        Vec3 offsetB;
        Mat3 pointMass;
        Vec3 pointBias;
        Vec3 across[2];
        float acrossMass[2];
        float acrossBias[2];
        Vec3 axis;
        bool spring;
        float springMass;
        float springBias;
        float springSoftness;
        float springImpulse;
    };

    std::vector<Constraint> hinges_;
};

}  // namespace engine
