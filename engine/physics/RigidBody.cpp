/*
 * Holds a body's mass, motion and pending force, and trades its pose with the object's transform
 * around each physics step. syncPose reads the transform before the step; writePose stores the
 * result and remembers it, so that a later outside move can be told apart.
 */
#include "engine/physics/RigidBody.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::setMass(float mass) {
    // Negated so that NaN is refused too; the step divides by the mass.
    if (!(mass > 0)) {
        engine().log().error("PHYSICS", "body on " + object().name() +
                                            ": mass must be above 0, keeping " +
                                            std::to_string(mass_));
        return;
    }
    mass_ = mass;
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_)
        return;
    kinematic_ = kinematic;
    if (kinematic) {
        velocity_ = {};
        angularVelocity_ = {};
        force_ = {};
    }
}

void RigidBody::addForce(Vec3 force) {
    if (!kinematic_)
        force_ += force;
}

void RigidBody::addImpulse(Vec3 impulse) {
    if (!kinematic_)
        velocity_ += impulse * (1.0f / mass_);
}

void RigidBody::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->addBody(*this);
}

void RigidBody::onDisable() {
    if (PhysicsWorld* world = world_.get())
        world->removeBody(*this);
    world_.reset();
    solverIndex_ = -1;
}

void RigidBody::syncPose() {
    const Transform& t = object().transform();
    // Local values are compared, so moving only a parent does not count as a move of a dynamic
    // body.
    if (hasPose_ && !kinematic_ && t.localPosition() == writtenLocalPosition_ &&
        t.localEulerAngles() == writtenLocalEuler_)
        return;
    position_ = t.position();
    orientation_ = t.rotation();
    writtenLocalPosition_ = t.localPosition();
    writtenLocalEuler_ = t.localEulerAngles();
    hasPose_ = true;
}

void RigidBody::writePose() {
    Transform& t = object().transform();
    t.setPosition(position_);
    const Object* parent = object().parent();
    const Quat local =
        parent ? conjugate(parent->transform().rotation()) * orientation_ : orientation_;
    t.setLocalEulerAngles(toEuler(local));
    // Read back from the transform, because a value computed here could differ by rounding and
    // look like an outside move.
    writtenLocalPosition_ = t.localPosition();
    writtenLocalEuler_ = t.localEulerAngles();
}

}  // namespace engine
