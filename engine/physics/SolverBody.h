#pragma once

#include "engine/physics/PhysicsMath.h"

namespace engine {

// A dynamic body's velocities and mass during one step's solve. Index 0 of a step's list is the
// ground: everything static or kinematic, with no inverse mass, so impulses on it do nothing.
struct SolverBody {
    Vec3 centerOfMass;
    Vec3 velocity;
    Vec3 angularVelocity;
    float inverseMass = 0;
    Mat3 inverseInertia;

    // An impulse at an offset from the centre of mass.
    void applyImpulse(Vec3 impulse, Vec3 offset) {
        velocity += impulse * inverseMass;
        angularVelocity += inverseInertia * offset.cross(impulse);
    }
    void applyAngularImpulse(Vec3 impulse) { angularVelocity += inverseInertia * impulse; }
    Vec3 velocityAt(Vec3 offset) const { return velocity + angularVelocity.cross(offset); }
};

// Tuning shared by the constraint solvers.
inline constexpr float kPositionCorrection = 0.2f;  // share of an error removed per step
inline constexpr float kPenetrationSlop = 0.005f;   // sinking left alone, so resting is quiet

}  // namespace engine
