#pragma once

#include "engine/core/Math.h"
#include "render/MeshData.h"

namespace engine {
class Engine;
}

namespace render {

// How bright a moonlit night is, as a share of the night this game is made for: 1 keeps nights
// dark enough to feel and light enough to play; a brighter-nights setting scales it up.
inline constexpr float kNightBrightness = 1.0f;

// The light of the moment: the way to what shines (the sun by day, the moon by night) and its
// colour and strength, the light that comes from all round, the sky behind the world (which the
// far world fades into), and the campfire's glow.
struct Lighting {
    engine::Vec3 towardsLight{0, 1, 0};
    Rgb light{0.55f, 0.54f, 0.50f};
    Rgb ambient{0.45f, 0.47f, 0.52f};
    Rgb sky{0.50f, 0.72f, 0.92f};
    // The sun's share of the light, 0 at night and 1 by full day.
    float daylight = 1;
    // Far under the world while there is no fire.
    engine::Vec3 firePosition{0, -1000, 0};
    // 0 without a fire; about 1 for a burning campfire.
    float fire = 0;
};

// The sky and the light for a sun at this direction and intensity: light blue by day with a
// light that never bleaches the sand, warm near the horizon, and by night a deep blue sky and a
// cool moon from the other side, `nightBrightness` times as bright as kNightBrightness's night.
Lighting lightingFor(engine::Vec3 towardsSun, float intensity,
                     float nightBrightness = kNightBrightness);

// From the first active directional light of the engine's scenes (a plain day without one), with
// the glow of a built campfire, stronger while it burns.
Lighting sceneLighting(const engine::Engine& engine);

}  // namespace render
