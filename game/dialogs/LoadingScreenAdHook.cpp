/*
 * Clears the flag at each showing, then lets armsNow decide about the step.
 */
#include "game/dialogs/LoadingScreenAdHook.h"

namespace {

constexpr double kVideoDelay = 0.6;

}  // namespace

void LoadingScreenAdHook::onEnable() {
    ads = false;
    if (armsNow())
        callLater("showinter", kVideoDelay, [this] { showinter(); });
}
