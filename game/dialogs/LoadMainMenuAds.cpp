/*
 * Runs the shared video network start-up and ignores its reachability result.
 */
#include "game/dialogs/LoadMainMenuAds.h"

#include "game/dialogs/VideoNetworkStart.h"

void LoadMainMenuAds::onStart() {
    startVideoNetworkIfOnline(engine());
}
