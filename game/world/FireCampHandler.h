#pragma once

#include "engine/core/ClassValue.h"
#include "game/world/ProcessingStation.h"

// The campfire: 10 "Wood" and 1 "Meat" cook into one cooked meat while the fire burns; the
// progress is saved under "MeatTimer".
class FireCampHandler : public ProcessingStation {
public:
    // Shared by every campfire: idle, and the button may be shown. True at program start.
    inline static engine::ClassValue<bool> flag = true;
    inline static engine::ClassValue<bool> Buttonflag = true;

    FireCampHandler();

protected:
    // Campfires sign in with the engine, so the light they give scans no scene.
    void onCreate() override;
    void onDestroy() override;
};
