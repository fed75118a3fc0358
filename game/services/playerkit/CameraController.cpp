/*
 * Turns the frame's arrow keys and look drags into a clamped pitch, takes the heading from the
 * target, and writes rotation and position to its own object. Both are worked out from the same
 * pitch and target, so they agree within a frame. The position passes through ViewClearance: in
 * third person it is first cut short on the way back from the head, then in either mode pushed out
 * of solids and lifted off the ground.
 */
#include "game/services/playerkit/CameraController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/services/playerkit/ViewClearance.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

void CameraController::onStart() {
    if (!target)
        target = engine().findByTag(kPlayerTag);
    input_.attach(engine());
}

void CameraController::onFrame() {
    input_.attach(engine());
    input_.update();
    using engine::KeyCode;
    // Holding Down for half a second at a pitchSpeed of 60 adds 30 degrees; an upward lookDrag of
    // 50 at 0.2 takes 10 off.
    const float keys = (input_.keyHeld(KeyCode::DownArrow) ? 1.0f : 0.0f) -
                       (input_.keyHeld(KeyCode::UpArrow) ? 1.0f : 0.0f);
    // A drag upward looks up.
    pitch +=
        keys * pitchSpeed * engine().time().deltaTime() - input_.lookDrag().y * lookSensitivity;
    pitch = std::clamp(pitch, minPitch, maxPitch);
    // The pitch has already moved by now, but viewPosition needs a target, so nothing is placed
    // without one.
    if (!target)
        return;
    const float heading = target->transform().localEulerAngles().y;
    engine::Transform& view = object().transform();
    view.setLocalEulerAngles({pitch, heading, 0});
    view.setPosition(viewPosition());
}

engine::Vec3 CameraController::viewPosition() {
    const ViewClearance clear(engine::PhysicsWorld::of(engine()), *target, viewRadius);
    engine::Vec3 at = viewOrigin();
    if (thirdPerson) {
        const engine::Vec3 head = target->transform().position() + engine::Vec3{0, followHeight, 0};
        // With a pitch of 30 and a followDistance of 4 the wished place is about 3.5 behind the
        // head and 2 above it.
        at = clear.reach(head, head - viewDirection() * followDistance, groundClearance);
    }
    // The ground last: a thing the view is pushed out of never sinks it into the ground.
    return clear.aboveGround(clear.outOf(at), groundClearance);
}

engine::Quat CameraController::viewRotation() const {
    const float heading = target ? target->transform().localEulerAngles().y : 0;
    return engine::Quat::fromEuler({pitch, heading, 0});
}

engine::Vec3 CameraController::viewOrigin() const {
    const engine::Vec3 feet =
        target ? target->transform().position() : object().transform().position();
    return feet + engine::Vec3{0, eyeHeight, 0};
}

engine::Vec3 CameraController::viewDirection() const {
    return viewRotation().rotate({0, 0, 1});
}
