#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/ads/VideoNetwork.h"

// Our own advertisement: a full-screen card (the game's mark and a line about it on a canvas of
// its own, drawn over every other one) that stands in for the video for a few seconds of real
// time, so it runs on while play is frozen. A countdown shows how long it still runs; when it
// ends, a close control comes up with what the video earned (or a thanks), and the card goes at a
// tap on it or by itself soon after. Ready once initialised and while no card is up. The card
// belongs to the scene that is active when it is shown and goes with it. Its words come from the
// player's language.
class HouseVideoNetwork final : public VideoNetwork {
public:
    // The countdown, and the whole time the card stays when nobody closes it.
    static constexpr double kCountdownSeconds = 3;
    static constexpr double kCardSeconds = 5;
    static constexpr const char* kCardObjectName = "HouseAdCard";

    explicit HouseVideoNetwork(engine::Engine& engine) : engine_(engine) {}

    bool isInitialized() const override { return initialized_; }
    void initialize(std::string_view gameId) override;
    bool isReady() const override { return initialized_ && !isShowing(); }
    bool isShowing() const override { return static_cast<bool>(card_); }
    void show() override;
    void setRewardNote(std::string note) override { rewardNote_ = std::move(note); }

private:
    engine::Engine& engine_;
    bool initialized_ = false;
    std::string rewardNote_;
    engine::Ref<engine::Object> card_;
};
