/*
 * Keeps a hinge's settings and enters the joint in the physics world while it is enabled. Changing
 * the connected body, anchor or axis clears configured_, so the rest pose has to be noted again.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void HingeJoint::setConnectedBody(RigidBody* body) {
    connected_ = body;
    configured_ = false;
}

void HingeJoint::setAnchor(Vec3 anchor) {
    anchor_ = anchor;
    configured_ = false;
}

void HingeJoint::setAxis(Vec3 axis) {
    // Checked before normalising, which needs a length; a refused axis leaves the old one and its
    // rest pose in force.
    if (axis.length() < 1e-6f) {
        engine().log().error("PHYSICS", "hinge on " + object().name() + ": zero axis refused");
        return;
    }
    axis_ = axis.normalized();
    configured_ = false;
}

void HingeJoint::onCreate() {
    body_ = object().get<RigidBody>();
    if (!body_)
        body_ = &object().add<RigidBody>();
}

void HingeJoint::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->addJoint(*this);
}

void HingeJoint::onDisable() {
    if (PhysicsWorld* world = world_.get())
        world->removeJoint(*this);
    world_.reset();
}

}  // namespace engine
