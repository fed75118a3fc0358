/*
 * Moves the player in a fixed order each frame: jump, turn, walk, then fall or stand. The turn
 * comes before the walk so the step follows the new heading, and the height is settled last, for
 * the place the step has reached. grounded_ and verticalSpeed_ carry a jump from frame to frame.
 * The vitals are optional: without them the player moves but makes no jump sound.
 */
#include "game/services/playerkit/PlayerMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "game/services/playerkit/FirstPersonPlayer.h"

void PlayerMovement::onStart() {
    vitals_ = object().get<FirstPersonPlayer>();
    startHeight_ = object().transform().position().y;
    input_.attach(engine());
}

void PlayerMovement::onFrame() {
    input_.attach(engine());
    input_.update();
    // Cleared first, so a dead or idle player reads as standing still; walk sets it again only
    // when there is a push.
    speed_ = 0;
    if (vitals_ && vitals_->dead())
        return;
    const float dt = engine().time().deltaTime();
    if (input_.keyWentDown(engine::KeyCode::Space))
        jump();
    turn(dt);
    walk(dt);
    fallOrStand(dt);
}

void PlayerMovement::jump() {
    // jump can be called from outside the frame, so it checks for death itself; a jump in mid-air
    // does nothing.
    if (!grounded_ || (vitals_ && vitals_->dead()))
        return;
    grounded_ = false;
    verticalSpeed_ = jumpSpeed;
    if (vitals_)
        vitals_->playJumpSound();
}

void PlayerMovement::turn(float dt) {
    using engine::KeyCode;
    const float keys = (input_.keyHeld(KeyCode::RightArrow) ? 1.0f : 0.0f) -
                       (input_.keyHeld(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    // The drag is already this frame's movement, so unlike the keys it is not multiplied by dt.
    const float degrees = keys * turnSpeed * dt + input_.lookDrag().x * lookSensitivity;
    if (degrees == 0)
        return;
    engine::Transform& t = object().transform();
    engine::Vec3 euler = t.localEulerAngles();
    euler.y += degrees;
    t.setLocalEulerAngles(euler);
}

void PlayerMovement::walk(float dt) {
    engine::Vec2 push = scriptedMove + input_.moveKeys() + input_.moveStick();
    // W and D together give (1, 1), cut to about (0.71, 0.71), so a diagonal is no faster. Weaker
    // pushes keep their length and walk slower.
    if (push.length() > 1)
        push = push * (1.0f / push.length());
    if (push.length() == 0)
        return;
    engine::Transform& t = object().transform();
    // Level directions: looking up or down never lifts the walk off the ground.
    const engine::Quat heading = engine::Quat::axisAngle({0, 1, 0}, t.localEulerAngles().y);
    const engine::Vec3 step =
        (heading.rotate({0, 0, 1}) * push.y + heading.rotate({1, 0, 0}) * push.x) *
        (walkingSpeed * dt);
    t.setPosition(t.position() + step);
    speed_ = dt > 0 ? step.length() / dt : 0;
}

void PlayerMovement::fallOrStand(float dt) {
    engine::Transform& t = object().transform();
    engine::Vec3 p = t.position();
    const float ground = groundHeight();
    if (!grounded_) {
        verticalSpeed_ -= gravity * dt;
        p.y += verticalSpeed_ * dt;
        // Landing waits until the player is no longer rising; otherwise steep ground met on the
        // way up would end the jump at once.
        if (p.y <= ground && verticalSpeed_ <= 0)
            grounded_ = true;
    }
    if (grounded_) {
        verticalSpeed_ = 0;
        // On foot the player is set to the ground's height each frame, so walking downhill follows
        // the slope without starting a fall.
        p.y = ground;
    }
    t.setPosition(p);
}

float PlayerMovement::groundHeight() const {
    const engine::Vec3 p = object().transform().position();
    const engine::Terrain* terrain = engine::PhysicsWorld::of(engine()).activeTerrain();
    if (terrain && terrain->covers(p.x, p.z))
        return terrain->heightAt(p.x, p.z);
    // Also the ground beyond the terrain's edge, where covers is false.
    return startHeight_;
}
