#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/playerkit/PlayerInput.h"

// Places its object (the view) on the player every frame: at the eyes in first person, behind
// and above in third person. The player's facing gives the heading; the up and down arrow keys
// and vertical look drags (right-half touches, the mouse with the right button held) tilt the
// view. Keep the view a root object: its turn is set as its own, not added to a parent's.
class CameraController : public engine::Behaviour {
public:
    // False for control mode "First", true for "Second"; the kit starts in third person.
    bool thirdPerson = true;

    // The object followed; the object tagged "Player" when the scene sets none.
    engine::Ref<engine::Object> target;
    float eyeHeight = 1.6f;
    float followDistance = 4;
    float followHeight = 2.2f;

    // Degrees below the horizon (negative looks up), held within the limits.
    float pitch = 0;
    float minPitch = -60, maxPitch = 60;
    float pitchSpeed = 60;
    float lookSensitivity = 0.2f;

    // Where shots leave from (the player's eyes) and where the view points, in the world.
    engine::Vec3 viewOrigin() const;
    engine::Vec3 viewDirection() const;

protected:
    void onStart() override;
    void onFrame() override;

private:
    engine::Quat viewRotation() const;

    PlayerInput input_;
};
