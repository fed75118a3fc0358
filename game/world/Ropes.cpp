/*
 * Chains the object's children together with physics joints, handing each joint's own body on as
 * the one the next child connects to.
 */
#include "game/world/Ropes.h"

#include "engine/core/Object.h"
#include "engine/physics/HingeJoint.h"

void Ropes::onStart() {
    engine::RigidBody& root = object().add<engine::RigidBody>();
    root.setKinematic(true);
    RBody = root;
    engine::RigidBody* previous = &root;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        engine::HingeJoint& joint = object().child(i)->add<engine::HingeJoint>();
        joint.setConnectedBody(previous);
        joint.setUseSpring(true);
        joint.setEnableCollision(true);
        // Child order therefore decides the rope's order.
        previous = joint.body();
    }
}
