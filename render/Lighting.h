#pragma once

#include "engine/core/Math.h"
#include "render/MeshData.h"

namespace engine {
class Engine;
}

namespace render {

// The light of the moment: the way to the sun, how strongly it shines and the sky behind the
// world, which the far world fades into.
struct Lighting {
    engine::Vec3 towardsSun{0, 1, 0};
    float intensity = 1;
    Rgb sky{0.50f, 0.72f, 0.92f};
    float ambient = 0.45f;
};

// The sky and the light for a sun at this height (the sine of its angle over the horizon) and
// intensity: deep blue at night, warm near the horizon, light blue by day.
Lighting lightingFor(engine::Vec3 towardsSun, float intensity);

// From the first active directional light of the engine's scenes; a plain day without one.
Lighting sceneLighting(const engine::Engine& engine);

}  // namespace render
