#pragma once

#include "engine/core/Behaviour.h"

// On the pick-up mode button's label: names the mode in words ("Pick-up: Auto"), so the mode is
// not told by the button's tint alone.
class PickUpModeWord : public engine::Behaviour {
protected:
    void onFrame() override;
};
