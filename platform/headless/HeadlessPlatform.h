#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace platform {

// No window: fixed 1/60 s frames run as fast as the machine allows, so a run under a seed and a
// script replays exactly. Ends after a number of frames, or when the game asks to quit.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::uint64_t maxFrames) : maxFrames_(maxFrames) {}

    static constexpr double kFrameSeconds = 1.0 / 60.0;

    bool pollEvents(engine::Engine& engine) override;
    double frameSeconds() override { return kFrameSeconds; }
    void present(engine::Engine&) override {}

    std::uint64_t framesRun() const { return frames_; }

private:
    std::uint64_t maxFrames_;
    std::uint64_t frames_ = 0;
};

}  // namespace platform
