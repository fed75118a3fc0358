#pragma once

#include "engine/core/ClassValue.h"
#include "game/world/ProcessingStation.h"

// The tanning rack: 1 "Rawhide" tans into one leather; the progress is saved under
// "LeatherTimer". During mission 20 each leather counts towards the mission.
class TanningRackHandler : public ProcessingStation {
public:
    // Shared by every tanning rack: idle, and the button may be shown. True at program start.
    inline static engine::ClassValue<bool> flag = true;
    inline static engine::ClassValue<bool> Buttonflag = true;

    TanningRackHandler();
};
