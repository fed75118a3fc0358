#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/services/playerkit/PlayerInput.h"

class FirstPersonPlayer;

// Walks the player over the ground: forward and sideways from W/A/S/D, the left-half touch stick
// and scriptedMove, all summed and held to full speed; turns with the arrow keys and look drags
// (right-half touches, the mouse with the right button held); jumps with Space or jump(). Without
// a terrain the ground is the height the player started at. A dead player stands still.
class PlayerMovement : public engine::Behaviour {
public:
    // Units per second at full push.
    float walkingSpeed = 4;
    // Degrees per second for the turn keys, and per pixel of a look drag.
    float turnSpeed = 90;
    float lookSensitivity = 0.2f;
    float jumpSpeed = 5;
    float gravity = 9.81f;

    // Set by scripts and the automatic move: x to the right, y forward, each -1..1. Stays until
    // changed.
    engine::Vec2 scriptedMove;

    void jump();
    bool grounded() const { return grounded_; }
    // Horizontal speed of the last frame, units per second.
    float speed() const { return speed_; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    void turn(float dt);
    void walk(float dt);
    void fallOrStand(float dt);
    float groundHeight() const;

    PlayerInput input_;
    engine::Ref<FirstPersonPlayer> vitals_;
    float startHeight_ = 0;
    float verticalSpeed_ = 0;
    bool grounded_ = true;
    float speed_ = 0;
};
