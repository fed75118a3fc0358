#pragma once

#include "game/dialogs/LoadingScreenAdHook.h"

// The gameplay scene's loading screen ad moment, armed only once "Mission" is above 4.
class LoadingScreenADS : public LoadingScreenAdHook {
protected:
    bool armsNow() override;
};
