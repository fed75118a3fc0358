/*
 * Keeps the reachability result in a class-wide flag that FailedDlg reads.
 */
#include "game/dialogs/LoadPlayAreaADs.h"

#include "game/dialogs/VideoNetworkStart.h"

void LoadPlayAreaADs::onCreate() {
    toogle = startVideoNetworkIfOnline(engine());
}
