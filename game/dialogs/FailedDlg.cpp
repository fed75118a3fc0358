/*
 * Runs an opening as two named delayed calls, one for the video and one that ends the cover.
 */
#include "game/dialogs/FailedDlg.h"

#include "engine/core/Engine.h"
#include "game/dialogs/LoadPlayAreaADs.h"
#include "game/services/ads/AdGlue.h"

void FailedDlg::onEnable() {
    ads = false;
    if (!engine().app().networkReachable() || !LoadPlayAreaADs::toogle)
        return;
    showCover();
    callLater("showinter", kVideoDelay, [this] { showinter(); });
    callLater("loadingfalse", kCoverSeconds, [this] { loadingfalse(); });
}

void FailedDlg::onDisable() {
    // Once loadingfalse has run, the cover is already gone and the freeze stays in place.
    if (!isCallPending("loadingfalse"))
        return;
    cancelCall("loadingfalse");
    hideCover();
}

void FailedDlg::showinter() {
    VideoNetwork& video = AdGlue::Instance(engine()).videoNetwork();
    if (video.isReady() && !ads) {
        // Marked before the show, so another call in this opening starts no second video.
        ads = true;
        video.show();
    }
}

void FailedDlg::loadingfalse() {
    hideCover();
    engine().time().setTimeScale(0);
}
