#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/playerkit/PlayerInput.h"

// The movement stick's pictures, on the stick's ring: they follow the kit's stick. While a
// finger is on it the ring sits where the finger came down and the knob under the finger, held
// within the ring's travel (a full push); when it lifts both go back to their rest.
class MoveStickView : public engine::Behaviour {
public:
    engine::Ref<engine::Object> knob;

    // The stick's travel in screen units, the same the kit walks by.
    float travel() const { return input_.stickRadius; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    PlayerInput input_;
    engine::Vec2 restPosition_;
    bool rested_ = true;
};
