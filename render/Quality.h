#pragma once

#include <algorithm>
#include <array>

namespace render {

// What each of the engine's quality levels (0 lowest to 5 highest) buys: how far the world is
// drawn, how finely the terrain and the round shapes are cut, and the world's resolution as a
// share of the window's (the canvases are always drawn at full resolution).
struct QualityLevel {
    float drawDistance;
    int terrainStride;
    int roundSides;
    float resolutionScale;
};

inline constexpr std::array<QualityLevel, 6> kQualityLevels{{
    {70, 4, 5, 0.5f},
    {100, 3, 6, 0.6f},
    {140, 2, 8, 0.75f},
    {180, 2, 10, 0.85f},
    {240, 1, 12, 1.0f},
    {320, 1, 16, 1.0f},
}};

inline const QualityLevel& qualityLevel(int level) {
    return kQualityLevels[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(kQualityLevels.size()) - 1))];
}

}  // namespace render
