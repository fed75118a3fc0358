/*
 * Copies the negated readiness of rewarded videos into the object's ButtonLook every frame, if it
 * has one.
 */
#include "content/scenes/gameplay/VideoRewardLook.h"

#include "content/scenes/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/services/ads/AdGlue.h"

void VideoRewardLook::onFrame() {
    if (auto* look = object().get<ButtonLook>())
        look->looksSpent = !AdGlue::Instance(engine()).RewardedVideoReady();
}
