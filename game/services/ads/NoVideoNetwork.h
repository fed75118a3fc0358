#pragma once

#include "game/services/ads/VideoNetwork.h"

// A build without a network: it can be initialised, but it never has a video ready.
class NoVideoNetwork final : public VideoNetwork {
public:
    bool isInitialized() const override { return initialized_; }
    void initialize(std::string_view) override { initialized_ = true; }
    bool isReady() const override { return false; }
    bool isShowing() const override { return false; }
    void show() override {}

private:
    bool initialized_ = false;
};
