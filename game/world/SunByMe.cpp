/*
 * Advances a time of day from 0 to 1 and derives the sun's pitch and brightness from it. Start
 * loads the saved time and takes the sun's intensity as full daylight; each frame then places the
 * sun, moves the time on and stores it.
 */
#include "game/world/SunByMe.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/core/SavedKeys.h"

namespace {

constexpr float kNightEnds = 0.23f;
constexpr float kDawnEnds = 0.25f;
constexpr float kDuskStarts = 0.73f;
constexpr float kNightStarts = 0.75f;
// The ramps last 0.02 of a day.
constexpr float kRampSpeed = 50;
// The sun's fixed heading, in degrees.
constexpr float kSunHeading = 170;

}  // namespace

float SunByMe::daylight(float t) {
    // Night spans midnight, so it is tested at both ends of the range.
    if (t <= kNightEnds || t >= kNightStarts)
        return 0;
    if (t <= kDawnEnds)
        return engine::clamp01((t - kNightEnds) * kRampSpeed);
    // At t = 0.74 this gives 1 - 0.01 * 50 = 0.5, half of full daylight.
    if (t >= kDuskStarts)
        return engine::clamp01(1 - (t - kDuskStarts) * kRampSpeed);
    return 1;
}

void SunByMe::onStart() {
    currentTimeOfDay = saved_keys::read(engine().prefs(), saved_keys::TimeOfDay);
    if (DirectionalLight* light = sun.get())
        sunInitialIntensity = light->intensity;
}

void SunByMe::onFrame() {
    UpdateSun();
    engine::Engine& e = engine();
    // With the default 120 s day, a 1/60 s frame adds 1/7200 of a day.
    currentTimeOfDay += e.time().deltaTime() / secondsInFullDay * timeMultiplier;
    saved_keys::write(e.prefs(), saved_keys::TimeOfDay, currentTimeOfDay);
    // The stored value goes back to 0 with the next frame's write.
    if (currentTimeOfDay >= 1)
        currentTimeOfDay = 0;
}

void SunByMe::UpdateSun() {
    DirectionalLight* light = sun.get();
    if (!light)
        return;
    // Rises at 0.25, sets at 0.75.
    light->object().transform().setLocalEulerAngles({currentTimeOfDay * 360 - 90, kSunHeading, 0});
    // Scaled from the intensity taken at start; scaling the current one would leave it at zero
    // after the first night.
    light->intensity = sunInitialIntensity * daylight(currentTimeOfDay);
}
