#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Terrain;
}

namespace render {

// A corner of the sea: where it lies (world x and z) and how deep the water under it is.
struct SeaVertex {
    float x, z;
    float depth;
};

// Beyond the ground, and along the edge where the fine grid meets the open sea, the water counts
// as this deep: calm and of the deep colour.
inline constexpr float kOpenSeaDepth = 3;

// The sea `size` wide round `centre`, in triangles: a fine grid over the terrain (leaving out
// ground well above the water), its corners' depths from the terrain, and wide calm quads out
// to the edge. Without a terrain, all of it is open sea.
std::vector<SeaVertex> buildSeaMesh(const engine::Terrain* terrain, float seaLevel,
                                    engine::Vec3 centre, float size);

}  // namespace render
