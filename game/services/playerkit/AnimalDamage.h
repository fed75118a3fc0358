#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// An animal's hit points and the handler the kit calls when a weapon strikes it. The game adds
// its kill rules through two class-wide hooks: hitAllowed decides whether a hit hurts at all, and
// onKilled runs on the hit that takes the last hit points, before the kit lays the body down and
// removes it. The knife and bow wear counters and gauges the game's rules use live here too.
class AnimalDamage : public engine::Behaviour {
public:
    // ---- Class-wide: shared by every animal ----
    // Kills with the current knife and bow, loaded from "KnifeCount" and "BowCount" whenever an
    // animal is enabled.
    inline static engine::ClassValue<std::int32_t> knifeAttacks = 0;
    inline static engine::ClassValue<std::int32_t> bowAttacks = 0;
    // The game's rules. Empty: every hit hurts and a kill gives nothing.
    inline static engine::ClassValue<std::function<bool(AnimalDamage&)>> hitAllowed;
    inline static engine::ClassValue<std::function<void(AnimalDamage&)>> onKilled;

    // Set from the animal's kind (its object's name) when it is created.
    float hitPoints = 0;
    // The knife's and the bow's wear gauges, found on enable as child 0 of children 1 and 2 of
    // the fire control "Button-Fire".
    engine::Ref<engine::Image> knifeFill, bowFill;
    // How long a killed animal lies before it is removed.
    float corpseSeconds = 8;

    // One strike, heard as a thud when it hurts. Ignored once the animal is dead or when the
    // game's rule refuses the hit.
    void takeHit(float damage);

    bool dead() const { return hitPoints <= 0; }
    // Game time of the last hit that hurt, or a large negative number before any.
    double lastHurtTime() const { return lastHurtTime_; }

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void findWearGauges();
    void lieDown();

    double lastHurtTime_ = -1e9;
};
