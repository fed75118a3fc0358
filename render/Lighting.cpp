#include "render/Lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/PlayerOptions.h"
#include "game/world/DirectionalLight.h"
#include "game/world/FireCampHandler.h"

namespace render {

namespace {

// The player's brighter nights: the dark hours keep enough light to find the way.
constexpr float kBrightNights = 2.0f;
constexpr Rgb kNightSky{0.05f, 0.08f, 0.17f};
constexpr Rgb kDuskSky{0.88f, 0.55f, 0.38f};
constexpr Rgb kDaySky{0.52f, 0.74f, 0.92f};
// Lit faces reach at most ambient + sun, which stays under 1 so bright sand keeps its colour.
constexpr Rgb kHighSun{0.45f, 0.43f, 0.40f};
constexpr Rgb kLowSun{0.56f, 0.38f, 0.24f};
constexpr Rgb kDayAmbient{0.52f, 0.53f, 0.57f};
constexpr Rgb kDuskAmbient{0.40f, 0.33f, 0.36f};
constexpr Rgb kMoon{0.20f, 0.24f, 0.34f};
constexpr Rgb kNightAmbient{0.15f, 0.18f, 0.28f};
// The campfire lights its surroundings from a little above its logs.
constexpr float kFireHeight = 0.6f;
constexpr float kEmbers = 0.55f;

Rgb mix(Rgb a, Rgb b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t)};
}

bool brightNights(const engine::Engine& engine) {
    return player_options::peek(engine.prefs(), player_options::BrightNights) != 0;
}

Rgb scaled(Rgb c, float by) {
    return {c.r * by, c.g * by, c.b * by};
}

void addFire(const engine::Engine& engine, Lighting& light) {
    if (const FireCampHandler* campfire = engine.findSignedIn<FireCampHandler>()) {
        const engine::Object& pit = campfire->object();
        const engine::Object* flames = pit.find("Fire");
        const bool burning = flames && flames->activeInHierarchy();
        const auto t = static_cast<float>(engine.time().time());
        const float flicker = 0.9f + 0.1f * std::sin(t * 13.0f) * std::sin(t * 7.3f);
        light.firePosition = pit.transform().position() + engine::Vec3{0, kFireHeight, 0};
        // By day the sun drowns most of it.
        light.fire = (burning ? 1.0f : kEmbers) * flicker * (1 - 0.7f * light.daylight);
    }
}

}  // namespace

Lighting lightingFor(engine::Vec3 towardsSun, float intensity, float nightBrightness) {
    Lighting light;
    const engine::Vec3 sun = towardsSun.normalized();
    const float height = sun.y;
    const float strength = engine::clamp01(intensity);
    // Under the horizon the sun lights nothing.
    light.daylight = engine::clamp01(height * 4) * strength;
    const float high = engine::clamp01(height * 3);
    const float dusk = 1 - engine::clamp01(std::abs(height) * 5);
    const float night = 1 - light.daylight;
    const float moon = night * std::max(nightBrightness, 0.0f);
    if (light.daylight >= night) {
        light.towardsLight = sun;
        light.light = scaled(mix(kLowSun, kHighSun, high), light.daylight);
    } else {
        // The moon stands opposite the sun, never quite on the horizon.
        light.towardsLight = engine::Vec3{-sun.x, std::max(-sun.y, 0.35f), -sun.z}.normalized();
        light.light = scaled(kMoon, moon);
    }
    const Rgb dayAmbient = mix(kDuskAmbient, kDayAmbient, high);
    light.ambient =
        mix(scaled(kNightAmbient, std::max(nightBrightness, 0.0f)), dayAmbient, light.daylight);
    const Rgb lit = mix(kDuskSky, kDaySky, engine::clamp01(height * 3));
    light.sky =
        mix(kNightSky, lit, engine::clamp01(std::max(light.daylight, dusk * 0.7f * strength)));
    return light;
}

Lighting sceneLighting(const engine::Engine& engine) {
    const auto* sun = engine.findOfType<DirectionalLight>();
    // The light shines along its object's forward axis, so the sun lies the other way.
    const float night = brightNights(engine) ? kBrightNights : kNightBrightness;
    Lighting light = sun ? lightingFor(-sun->object().transform().forward(), sun->intensity, night)
                         : lightingFor({0.3f, 0.8f, 0.4f}, 1, night);
    addFire(engine, light);
    return light;
}

}  // namespace render
