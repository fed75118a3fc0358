/*
 * Shapes the island as a function of x and z and samples it into the physics terrain, then lays
 * the water at sea level. groundHeight is the single source of heights, so what is placed by it
 * agrees with the sampled ground.
 */
#include "content/scenes/island/IslandTerrain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/scenes/island/IslandLayout.h"
#include "engine/core/Object.h"
#include "engine/physics/Terrain.h"

namespace island {

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float distanceTo(engine::Vec3 centre, float x, float z) {
    return std::hypot(x - centre.x, z - centre.z);
}

}  // namespace

// The bands meet at their radii, so the ground has no steps: at r = 76, halfway down the shelf, it
// is -0.65. The hill is added on top, and squaring the rise lets it start flat at its foot.
// Halfway up it adds 2, at the top 8, which gives 9 above the sea.
float groundHeight(float x, float z) {
    const float r = distanceTo(kIslandCentre, x, z);
    float height = kPlainHeight;
    if (r > kShelfRadius)
        height = kSeaFloor;
    else if (r > kBeachRadius)
        height = lerp(kBeachHeight, kSeaFloor, (r - kBeachRadius) / (kShelfRadius - kBeachRadius));
    else if (r > kPlainRadius)
        height =
            lerp(kPlainHeight, kBeachHeight, (r - kPlainRadius) / (kBeachRadius - kPlainRadius));
    const float rise = 1 - distanceTo(kHillCentre, x, z) / kHillRadius;
    if (rise > 0)
        height += kHillHeight * rise * rise;
    return height;
}

engine::Terrain& buildTerrain(engine::Object& env) {
    engine::Object& ground = env.createChild("Terrain");
    engine::Terrain& terrain = ground.add<engine::Terrain>();
    terrain.setSize(kIslandSize, kIslandSize);
    const float step = kIslandSize / static_cast<float>(kSamplesPerSide - 1);
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(kSamplesPerSide) * kSamplesPerSide);
    for (int row = 0; row < kSamplesPerSide; ++row) {
        // Row by row with x running fastest, so the sample at x, z has index z * 201 + x.
        for (int column = 0; column < kSamplesPerSide; ++column)
            heights.push_back(groundHeight(column * step, row * step));
    }
    terrain.setHeights(kSamplesPerSide, kSamplesPerSide, std::move(heights));

    engine::Object& water = env.createChild("Water");
    water.transform().setLocalPosition({kIslandCentre.x, kSeaLevel, kIslandCentre.z});
    water.transform().setLocalScale({kIslandSize, 1, kIslandSize});
    return terrain;
}

}  // namespace island
