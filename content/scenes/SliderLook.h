#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Shows the value of the slider on its object every frame (a saved setting is restored without
// notice, so the look cannot wait for a change): a two-position switch lights the chosen half and
// shows its mark,
// a range slider fills its bar up to the value.
class SliderLook : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> leftHalf, rightHalf;
    engine::Ref<engine::Object> leftMark, rightMark;

protected:
    void onFrame() override;
};
