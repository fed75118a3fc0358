#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

// Pulls a hinge toward a target angle: strength in torque per radian, damper in torque per
// radian per second, target in degrees from where the joint was configured.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetAngle = 0;
};

// Holds this object's rigid body to a connected body (or to the world when there is none) at an
// anchor, turning only about one axis, like a rope segment hung from the one before it. The
// body is added to the object when the joint is created without one. On the first step after a
// connection is made the joint notes where the anchor sits on the connected body and the bodies'
// relative rotation: that is the rest the joint keeps. When the connected body is destroyed the
// joint holds to the world where the anchor then is.
class HingeJoint : public Component {
public:
    RigidBody* body() const { return body_.get(); }
    RigidBody* connectedBody() const { return connected_.get(); }
    void setConnectedBody(RigidBody* body);

    // In this object's space.
    Vec3 anchor() const { return anchor_; }
    void setAnchor(Vec3 anchor);
    Vec3 axis() const { return axis_; }
    // A zero axis is refused; others are normalised.
    void setAxis(Vec3 axis);

    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool use) { useSpring_ = use; }
    const JointSpring& spring() const { return spring_; }
    void setSpring(JointSpring spring) { spring_ = spring; }

    // Whether the two bodies may still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable) { enableCollision_ = enable; }

protected:
    void onCreate() override;
    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;
    friend class PhysicsStepper;

    Ref<RigidBody> body_;
    Ref<RigidBody> connected_;
    Vec3 anchor_{};
    Vec3 axis_{1, 0, 0};
    bool useSpring_ = false;
    JointSpring spring_;
    bool enableCollision_ = false;

    // The rest, noted on the first step of a connection (see above).
    bool configured_ = false;
    bool configuredWithBody_ = false;
    // The anchor in the connected body's frame, or in the world.
    Vec3 connectedAnchor_{};
    // The axis in the connected body's frame, or in the world.
    Vec3 connectedAxis_{};
    // Rotation of this body relative to the connected one at rest.
    Quat restRelative_{};

    Ref<PhysicsWorld> world_;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
