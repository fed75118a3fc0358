#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

// Puts its object (and the colliders on it and below it) under physics. A dynamic body falls
// under gravity, is pushed by forces and impulses and rests on static colliders and the terrain;
// dynamic bodies pass through each other. A kinematic body is moved only by its transform and is
// solid to dynamic bodies. The physics step writes a dynamic body's pose back to its transform;
// moving the transform in between places the body there. The centre of mass and the resistance
// to turning come from the bounds of the body's colliders.
class RigidBody : public Component {
public:
    float mass() const { return mass_; }
    // Masses of zero or less are refused and logged.
    void setMass(float mass);
    bool isKinematic() const { return kinematic_; }
    // Turning kinematic stops the body; turning dynamic lets it go from where it stands.
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    // Share of the velocity lost per second (linear) and of the spin (angular).
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }

    // Of the centre of mass, world units per second.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity) { velocity_ = velocity; }
    // About world axes, radians per second.
    Vec3 angularVelocity() const { return angularVelocity_; }

    // A force applied through the centre of mass during the next physics step. Kinematic bodies
    // ignore forces and impulses.
    void addForce(Vec3 force);
    // A change of momentum at once: the velocity changes by impulse / mass.
    void addImpulse(Vec3 impulse);

protected:
    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;
    friend class PhysicsStepper;

    // Takes the pose from the transform when the body is kinematic, new, or was moved since the
    // last step wrote it.
    void syncPose();
    // Writes the simulated pose to the transform.
    void writePose();
    Vec3 worldCenterOfMass() const { return position_ + orientation_.rotate(localCenterOfMass_); }

    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    Vec3 force_{};

    // The simulated pose: the object's world position and rotation.
    Vec3 position_{};
    Quat orientation_{};
    bool hasPose_ = false;
    Vec3 writtenLocalPosition_{};
    Vec3 writtenLocalEuler_{};
    // Mass properties in the body's own frame, refreshed each step from its colliders.
    Vec3 localCenterOfMass_{};
    Vec3 inverseInertia_{};

    Ref<PhysicsWorld> world_;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    // Index among this step's simulated bodies, or -1.
    int solverIndex_ = -1;
};

}  // namespace engine
