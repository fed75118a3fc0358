#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/playerkit/PlayerInput.h"

// Places its object (the view) on the player every frame: at the eyes in first person, behind
// and above in third person. The player's facing gives the heading; the up and down arrow keys
// and vertical look drags (right-half touches, the mouse with the right button held) tilt the
// view. The view never stands inside a solid thing or under the ground: in third person it comes
// in front of whatever lies between it and the player's head. Keep the view a root object: its
// turn is set as its own, not added to a parent's.
class CameraController : public engine::Behaviour {
public:
    // False for control mode "First", true for "Second"; the kit starts in third person.
    bool thirdPerson = true;

    // The object followed; the object tagged "Player" when the scene sets none.
    engine::Ref<engine::Object> target;
    float eyeHeight = 1.6f;
    float followDistance = 4;
    float followHeight = 2.2f;

    // Degrees below the horizon (negative looks up), held within the limits. Looking up further
    // than 45 degrees would bring the third-person view, held on the ground, close against the
    // player's legs.
    float pitch = 0;
    float minPitch = -45, maxPitch = 60;
    float pitchSpeed = 60;
    float lookSensitivity = 0.2f;
    // How far the view keeps from the ground under it, and from any solid thing: more than the
    // picture's near distance, so neither is cut open.
    float groundClearance = 0.4f;
    float viewRadius = 0.2f;

    // Where shots leave from (the player's eyes) and where the view points, in the world.
    engine::Vec3 viewOrigin() const;
    engine::Vec3 viewDirection() const;

protected:
    void onStart() override;
    void onFrame() override;

private:
    engine::Quat viewRotation() const;
    // Where the view stands this frame, clear of the ground and of solid things.
    engine::Vec3 viewPosition();

    PlayerInput input_;
};
