/*
 * Asks the ad glue every frame, so the button follows readiness without any event to subscribe to.
 */
#include "game/services/ads/WatchVideoButton.h"

#include "engine/core/Object.h"
#include "game/services/ads/AdGlue.h"

void WatchVideoButton::onCreate() {
    if (!button)
        button = object().get<engine::Button>();
}

void WatchVideoButton::onFrame() {
    if (button)
        button->setInteractable(AdGlue::Instance(engine()).RewardedVideoReady());
}
