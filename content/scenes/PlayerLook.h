#pragma once

#include "engine/core/Behaviour.h"

// On the services kept across scenes: hands the player's text size and high-contrast look to
// every canvas, so a change on the options page shows at once, in every scene.
class PlayerLook : public engine::Behaviour {
protected:
    void onFrame() override;
};
