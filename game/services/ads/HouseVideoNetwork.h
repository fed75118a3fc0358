#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/ads/VideoNetwork.h"

// Our own advertisement: a full-screen card (a picture and a text on a canvas of its own, drawn
// over every other one) that stands in for the video for a few seconds of real time, so it runs
// on while play is frozen. Ready once initialised and while no card is up. The card belongs to
// the scene that is active when it is shown and goes with it.
class HouseVideoNetwork final : public VideoNetwork {
public:
    static constexpr double kCardSeconds = 4;
    static constexpr const char* kCardObjectName = "HouseAdCard";

    explicit HouseVideoNetwork(engine::Engine& engine) : engine_(engine) {}

    bool isInitialized() const override { return initialized_; }
    void initialize(std::string_view gameId) override;
    bool isReady() const override { return initialized_ && !isShowing(); }
    bool isShowing() const override { return static_cast<bool>(card_); }
    void show() override;

private:
    engine::Engine& engine_;
    bool initialized_ = false;
    engine::Ref<engine::Object> card_;
};
