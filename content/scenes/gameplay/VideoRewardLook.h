#pragma once

#include "engine/core/Behaviour.h"

// On a watch-video reward button: shows it as unusable, with its lock, while no video can play,
// yet leaves it taking taps, so the press still says why ("Video Not Available" or no internet).
class VideoRewardLook : public engine::Behaviour {
protected:
    void onFrame() override;
};
