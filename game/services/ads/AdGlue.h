#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"
#include "engine/core/Singleton.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/NoVideoNetwork.h"
#include "game/services/ads/VideoNetwork.h"

// The one ad service of the run, wrapping the video network and a second network. Reach it
// through Instance(engine); the first glue created is kept across scene changes and any later one
// removes itself. Its networks and identifiers come from the ad settings, read at its creation.
class AdGlue : public engine::Singleton<AdGlue> {
public:
    static constexpr std::string_view kObjectName = "AdGlue";

    // Back to a fresh run: no glue registered.

    // Called directly by the game (initialise with gameId(), ready query, show).
    VideoNetwork& videoNetwork() { return *video_; }
    VideoNetwork& secondNetwork() { return *second_; }

    // Shows a video when none is on the screen: the video network's when it has one ready, else
    // the second network's rewarded video when that is loaded, so that a rewarded video reported
    // ready is also one that plays. Otherwise nothing happens; nothing is reported back.
    // `rewardNote` says what the video earns, for a network that tells the player at its end.
    void ShowVideo(std::string rewardNote = {});
    // The video network has an ad ready or the second network has a rewarded video loaded.
    bool RewardedVideoReady() const;

    const std::string& gameId() const { return settings_.gameId; }
    const std::string& bannerId() const { return settings_.bannerId; }
    const std::string& interstitialId() const { return settings_.interstitialId; }
    const std::string& secondNetworkId() const { return settings_.secondNetworkId; }

    // Set up in the scene; raised when a video that ShowVideo started has gone from the screen.
    engine::CallbackList<>& onReward() { return onReward_; }

protected:
    // Reads the settings and makes the networks; the second network is initialised here, the
    // video network by the scenes that find the device online.
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    bool anyShowing() const { return video_->isShowing() || second_->isShowing(); }

    AdSettings settings_;
    std::unique_ptr<VideoNetwork> video_ = std::make_unique<NoVideoNetwork>();
    std::unique_ptr<VideoNetwork> second_ = std::make_unique<NoVideoNetwork>();
    engine::CallbackList<> onReward_;
    bool rewardPending_ = false;
};
