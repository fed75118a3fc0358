/*
 * Picks one of two video networks for each request and raises the reward once the video has left
 * the screen. ShowVideo sets rewardPending_, and onFrame watches for the end.
 */
#include "game/services/ads/AdGlue.h"

#include "engine/core/Engine.h"

void AdGlue::onCreate() {
    engine::Singleton<AdGlue>::onCreate();
    // A later duplicate stops here and keeps its placeholder networks.
    if (instance.get() != this)
        return;
    if (const auto settings = engine().resources().loadData<AdSettings>(AdSettings::kPath))
        settings_ = *settings;
    else
        engine().log().error("ADS", "ad settings unavailable; no ad network is used");
    video_ = makeVideoNetwork(settings_.videoNetwork, engine());
    second_ = makeVideoNetwork(settings_.secondNetwork, engine());
    second_->initialize(settings_.secondNetworkId);
}

void AdGlue::onStart() {
    keepAcrossScenesIfRegistered();
}

void AdGlue::onFrame() {
    if (rewardPending_ && !anyShowing()) {
        // Cleared before raising, so a handler that starts another video does not lose its new
        // pending reward.
        rewardPending_ = false;
        onReward_.raise();
    }
}

void AdGlue::ShowVideo(std::string rewardNote) {
    if (anyShowing())
        return;
    VideoNetwork* network =
        video_->isReady() ? video_.get() : (second_->isReady() ? second_.get() : nullptr);
    if (!network)
        return;
    network->setRewardNote(std::move(rewardNote));
    network->show();
    // A network that put nothing on the screen earns no reward.
    rewardPending_ = network->isShowing();
}

bool AdGlue::RewardedVideoReady() const {
    return video_->isReady() || second_->isReady();
}
