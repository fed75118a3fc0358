#pragma once

#include <cstdint>

namespace engine {

// Frame time. Game time is scaled by the time scale (0 freezes play); real time always runs.
class Time {
public:
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return gameTime_; }
    double realTime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::uint64_t frameCount() const { return frame_; }

    // Called once at the start of each frame by the engine.
    void advance(double realSeconds) {
        unscaledDelta_ = static_cast<float>(realSeconds);
        delta_ = unscaledDelta_ * timeScale_;
        realTime_ += realSeconds;
        gameTime_ += static_cast<double>(delta_);
        ++frame_;
    }

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
