/*
 * Initializes the video network at most once, yet returns true for a reachable device even when
 * there was nothing left to initialize.
 */
#include "game/dialogs/VideoNetworkStart.h"

#include "engine/core/Engine.h"
#include "game/services/ads/AdGlue.h"

bool startVideoNetworkIfOnline(engine::Engine& engine) {
    if (!engine.app().networkReachable())
        return false;
    AdGlue& ads = AdGlue::Instance(engine);
    if (!ads.videoNetwork().isInitialized())
        ads.videoNetwork().initialize(ads.gameId());
    return true;
}
