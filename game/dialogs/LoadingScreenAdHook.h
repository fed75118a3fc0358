#pragma once

#include "engine/core/Behaviour.h"

// An ad moment on a loading screen: each time the screen shows, the hook re-arms and schedules
// its video step 0.6 s later. No video is shown at loading screens, so the step does nothing.
class LoadingScreenAdHook : public engine::Behaviour {
public:
    // A video was shown since the screen last showed.
    bool ads = false;
    // The video step: loading screens show none.
    void showinter() {}

protected:
    // Whether this showing schedules the step.
    virtual bool armsNow() { return true; }
    void onEnable() override;
};
