#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/services/playerkit/AnimalProfiles.h"

class AnimalDamage;
class FirstPersonPlayer;

// How an animal moves, by its kind (its object's name): rabbits and deer wander about where they
// started and run from a player who comes near or hurts them; crocodiles, bears and wolves wander
// until the player comes near or hurts them, then chase and bite in reach. A dead animal is still.
class Animal : public engine::Behaviour {
public:
    // How far from its starting place an animal wanders.
    float wanderRadius = 10;
    // Seconds a hurt animal keeps fleeing or chasing wherever the player is.
    float alarmSeconds = 5;

    const AnimalProfile& profile() const { return profile_; }
    // How far it has walked or run since it was made, and how fast it went in the last frame:
    // what its legs swing by.
    float travelled() const { return travelled_; }
    float speed() const { return speed_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    bool alarmed() const;
    void wander(float dt);
    void hunt(engine::Vec3 toPlayer, float dt);
    // Walks along a level direction and stands on the ground.
    void move(engine::Vec3 direction, float speed, float dt);
    void pickWanderGoal();

    AnimalProfile profile_ = kUnknownAnimal;
    engine::Ref<AnimalDamage> damage_;
    engine::Ref<engine::Object> player_;
    engine::Ref<FirstPersonPlayer> vitals_;
    engine::Vec3 home_;
    engine::Vec3 wanderGoal_;
    double nextWanderGoal_ = 0;
    double nextBite_ = 0;
    float travelled_ = 0;
    float speed_ = 0;
};
