#include "game/dialogs/PauseCompleteDlg.h"

#include "game/services/ads/AdGlue.h"

void PauseCompleteDlg::onEnable() {
    ads = false;
    showCover();
    callLater("showinter", kVideoDelay, [this] { showinter(); });
    callLater("loadingfalse", kCoverSeconds, [this] { loadingfalse(); });
}

void PauseCompleteDlg::showinter() {
    AdGlue::Instance(engine()).ShowVideo();
}

void PauseCompleteDlg::loadingfalse() {
    hideCover();
}
