#pragma once

#include "game/dialogs/LoadingScreenAdHook.h"

// The main menu's loading screen ad moment.
class LoadingScreenADSMainMenu : public LoadingScreenAdHook {};
