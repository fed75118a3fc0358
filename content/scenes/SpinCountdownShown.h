#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MainMenuController;

namespace engine {
class Object;
}

// The countdown to the next spin shows only while it counts: while the daily reward button is
// usable a spin is ready, and the button says so; a stopped "0:0:00" beside it would read as a
// wait.
class SpinCountdownShown : public engine::Behaviour {
public:
    engine::Ref<MainMenuController> menu;
    // The plate, its label and the timer.
    std::vector<engine::Ref<engine::Object>> parts;

protected:
    void onFrame() override;
};
