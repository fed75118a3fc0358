#pragma once

#include "engine/core/Behaviour.h"

// On the fade background: each time it is shown it darkens from clear to black over the wait
// before the next scene loads, so the player sees the island fade out rather than cut to black.
class ScreenFade : public engine::Behaviour {
protected:
    void onEnable() override;
    void onFrame() override;

private:
    void show();

    double elapsed_ = 0;
};
