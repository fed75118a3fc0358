#include "render/Lighting.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/PlayerOptions.h"
#include "game/world/DirectionalLight.h"

namespace render {

namespace {

constexpr float kBrightNightAmbient = 0.38f;
constexpr Rgb kNightSky{0.03f, 0.04f, 0.10f};
constexpr Rgb kDuskSky{0.85f, 0.52f, 0.35f};
constexpr Rgb kDaySky{0.50f, 0.72f, 0.92f};

Rgb mix(Rgb a, Rgb b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t)};
}

bool brightNights(const engine::Engine& engine) {
    return PlayerOptions::peek(engine.prefs(), PlayerOptions::BrightNights) != 0;
}

}  // namespace

Lighting lightingFor(engine::Vec3 towardsSun, float intensity) {
    Lighting light;
    light.towardsSun = towardsSun.normalized();
    const float height = light.towardsSun.y;
    // Under the horizon the sun lights nothing.
    light.intensity = std::max(intensity, 0.0f) * engine::clamp01(height * 4);
    const float day = engine::clamp01(height * 3);
    const float dusk = 1 - engine::clamp01(std::abs(height) * 5);
    const Rgb lit = mix(kDuskSky, kDaySky, day);
    light.sky = mix(
        kNightSky, lit,
        engine::clamp01(std::max(day, dusk * 0.7f)) * engine::clamp01(std::max(intensity, 0.0f)));
    light.ambient = 0.15f + 0.30f * engine::clamp01(std::max(day, dusk * 0.5f));
    return light;
}

Lighting sceneLighting(const engine::Engine& engine) {
    const auto* sun = engine.findOfType<DirectionalLight>();
    if (!sun)
        return lightingFor({0.3f, 0.8f, 0.4f}, 1);
    // The light shines along its object's forward axis, so the sun lies the other way.
    Lighting light = lightingFor(-sun->object().transform().forward(), sun->intensity);
    // The player's brighter nights: the dark hours keep enough light to find the way.
    if (brightNights(engine))
        light.ambient = std::max(light.ambient, kBrightNightAmbient);
    return light;
}

}  // namespace render
