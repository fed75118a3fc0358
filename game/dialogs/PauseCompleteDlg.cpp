#include "game/dialogs/PauseCompleteDlg.h"

#include "game/services/ads/AdGlue.h"
#include "game/services/sound/CoroutineHandler.h"

void PauseCompleteDlg::onEnable() {
    ads = false;
    showCover();
    // Real seconds: the pause dialog opens on a frozen game.
    startTask(afterRealSeconds(kVideoDelay, [this] { showinter(); }), "showinter");
    startTask(afterRealSeconds(kCoverSeconds, [this] { loadingfalse(); }), "loadingfalse");
}

// The steps end with the dialog; a cover left up would hide the screen for good.
void PauseCompleteDlg::onDisable() {
    hideCover();
}

void PauseCompleteDlg::showinter() {
    AdGlue::Instance(engine()).ShowVideo();
}

void PauseCompleteDlg::loadingfalse() {
    hideCover();
}
