#pragma once

#include <algorithm>

// How a loading bar fills: with the load's progress, but never faster than over kSeconds, so the
// player sees it fill even when the scene is built in a frame; the new scene waits until the bar
// is full. The frame that builds the scene can block for a long while; it counts as no more than
// kLongestStep, or the bar would leap from empty to full in the next frame drawn.
struct LoadingPace {
    static constexpr float kSeconds = 0.5f;
    static constexpr float kLongestStep = 1.0f / 30.0f;
    float elapsed = 0;

    // The share of the bar to show after another `realSeconds`, for a load `progress` (0..1) done.
    float shown(float progress, float realSeconds) {
        elapsed += std::min(realSeconds, kLongestStep);
        return std::clamp(std::min(progress, elapsed / kSeconds), 0.0f, 1.0f);
    }
};
