#pragma once

#include "engine/core/Behaviour.h"

// Starts the video network when the main menu starts on a device that is online.
class LoadMainMenuAds : public engine::Behaviour {
protected:
    void onStart() override;
};
