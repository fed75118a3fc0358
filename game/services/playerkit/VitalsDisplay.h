#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FirstPersonPlayer;

// The player's vitals on screen: health, food and water as filled bars with a number (the
// percent the saved keys hold) and a sign each. A bar below a quarter pulses, its fill fading
// in and out and its sign swelling, so it draws the eye before it runs out; a hit flashes the
// screen's edges red for a moment.
class VitalsDisplay : public engine::Behaviour {
public:
    struct Bar {
        engine::Ref<engine::Image> fill;
        engine::Ref<engine::Text> number;
        engine::Ref<engine::Object> sign;
        engine::Color colour;
    };

    // Taken from the object tagged "Player" at start when not set.
    engine::Ref<FirstPersonPlayer> player;
    Bar health, hunger, thirst;
    // The red edges, hidden between hits; their pictures' alpha fades over flashSeconds.
    engine::Ref<engine::Object> hurtFlash;

    static constexpr float kLowShare = 0.25f;
    float pulsesPerSecond = 1.5f;
    float flashSeconds = 0.5f;
    float flashAlpha = 0.6f;

    // Health, food and water from 0 to 1, as the bars show them.
    static float healthShare(const FirstPersonPlayer& player);
    static float hungerShare(const FirstPersonPlayer& player);
    static float thirstShare(const FirstPersonPlayer& player);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void show(const Bar& bar, float share, float pulse) const;
    void showFlash(float hitPoints);

    float lastHitPoints_ = -1;
    double flashStarted_ = -1;
};
