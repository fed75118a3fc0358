#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Slides a board `distance` units along the world's forward axis (positive z) in `lerpTime`
// seconds at constant speed while `KeyHit` is set, then leaves it there.
class MoveBoard : public engine::Behaviour {
public:
    engine::Ref<engine::Object> Board;
    engine::Vec3 startpos, endpos;
    float distance = 60;
    float lerpTime = 5;
    float currentLerptime = 0;
    bool KeyHit = false;

protected:
    void onStart() override;
    void onFrame() override;
};
