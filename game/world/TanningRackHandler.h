#pragma once

#include "game/world/ProcessingStation.h"

// The tanning rack: 1 "Rawhide" tans into one leather; the progress is saved under
// "LeatherTimer". During mission 20 each leather counts towards the mission.
class TanningRackHandler : public ProcessingStation {
public:
    // Shared by every tanning rack: idle, and the button may be shown. True at program start.
    inline static bool flag = true;
    inline static bool Buttonflag = true;
    static void resetClassValues() { flag = Buttonflag = true; }

    TanningRackHandler();
};
