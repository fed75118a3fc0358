#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"

// Starts the video network when the gameplay scene is created on a device that is online, and
// notes whether it was.
class LoadPlayAreaADs : public engine::Behaviour {
public:
    // The device was reachable when the gameplay scene was last created; false until then.
    inline static engine::ClassValue<bool> toogle = false;

protected:
    void onCreate() override;
};
