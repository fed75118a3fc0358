#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/DirectionalLight.h"

// The day: turns the sun round the island once every `secondsInFullDay` of game time and dims it
// at night. The time of day is stored under "TimeOfDay" every frame, so it survives restarts.
class SunByMe : public engine::Behaviour {
public:
    engine::Ref<DirectionalLight> sun;
    float secondsInFullDay = 120;
    // 0 midnight, 0.5 noon.
    float currentTimeOfDay = 0.5f;
    float timeMultiplier = 1;
    // Full daylight, taken from the sun at start.
    float sunInitialIntensity = 1;

    // The share of full daylight at time of day t: none at night, ramps at dawn (0.23 to 0.25)
    // and dusk (0.73 to 0.75).
    static float daylight(float t);
    // Places the sun for the current time of day.
    void UpdateSun();

protected:
    void onStart() override;
    void onFrame() override;
};
