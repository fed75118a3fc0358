#pragma once

#include <algorithm>

// How a loading bar fills: with the load's progress, but never faster than over kSeconds, so the
// player sees it fill even when the scene is built in a frame; the new scene waits until the bar
// is full.
struct LoadingPace {
    static constexpr float kSeconds = 0.5f;
    float elapsed = 0;

    // The share of the bar to show after another `realSeconds`, for a load `progress` (0..1) done.
    float shown(float progress, float realSeconds) {
        elapsed += realSeconds;
        return std::clamp(std::min(progress, elapsed / kSeconds), 0.0f, 1.0f);
    }
};
