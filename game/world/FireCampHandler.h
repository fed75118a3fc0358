#pragma once

#include "game/world/ProcessingStation.h"

// The campfire: 10 "Wood" and 1 "Meat" cook into one cooked meat while the fire burns; the
// progress is saved under "MeatTimer".
class FireCampHandler : public ProcessingStation {
public:
    // Shared by every campfire: idle, and the button may be shown. True at program start.
    inline static bool flag = true;
    inline static bool Buttonflag = true;
    static void resetClassValues() { flag = Buttonflag = true; }

    FireCampHandler();
};
