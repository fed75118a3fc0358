/*
 * Steers an animal each frame by one choice: stay still when dead, react to a living player who is
 * near or has lately hurt it, or else wander around its starting place. Hunting, fleeing and
 * wandering all end in move, which turns the animal, advances it and sets it on the terrain. Hit
 * points and the time of the last hurt come from the AnimalDamage on the same object.
 */
#include "game/services/playerkit/Animal.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/FirstPersonPlayer.h"

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kRadToDeg = 1.0f / engine::kDegToRad;

engine::Vec3 level(engine::Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void Animal::onCreate() {
    if (const AnimalProfile* known = findAnimalProfile(object().name()))
        profile_ = *known;
    damage_ = object().get<AnimalDamage>();
}

void Animal::onStart() {
    player_ = engine().findByTag(kPlayerTag);
    if (player_)
        vitals_ = player_->get<FirstPersonPlayer>();
    home_ = object().transform().position();
    pickWanderGoal();
}

// The time of the last hurt starts at a large negative number, so an animal never hit is not
// alarmed at game start.
bool Animal::alarmed() const {
    return damage_ && engine().time().time() - damage_->lastHurtTime() < alarmSeconds;
}

void Animal::onFrame() {
    // Cleared first, so a frame that returns without moving reports speed 0 and the legs stop.
    speed_ = 0;
    if (damage_ && damage_->dead())
        return;
    const float dt = engine().time().deltaTime();
    // A player object without vitals counts as alive: it is noticed and chased, but bites do
    // nothing to it.
    const bool playerAlive = player_ && !(vitals_ && vitals_->dead());
    if (playerAlive) {
        const engine::Vec3 toPlayer =
            level(player_->transform().position() - object().transform().position());
        if (alarmed() || toPlayer.length() < profile_.noticeRange) {
            if (profile_.hunts)
                hunt(toPlayer, dt);
            else
                move(-toPlayer, profile_.runSpeed, dt);
            return;
        }
    }
    wander(dt);
}

void Animal::hunt(engine::Vec3 toPlayer, float dt) {
    const double now = engine().time().time();
    // The chase stops at 80% of the reach, well inside biting distance: a crocodile with reach 2.0
    // runs until it is 1.6 away.
    if (toPlayer.length() > profile_.biteReach * 0.8f) {
        move(toPlayer, profile_.runSpeed, dt);
        return;
    }
    // Speed 0 only turns the animal, so it keeps facing the player between bites.
    move(toPlayer, 0, dt);
    if (toPlayer.length() <= profile_.biteReach && now >= nextBite_) {
        nextBite_ = now + profile_.biteRecovery;
        if (vitals_)
            vitals_->takeDamage(profile_.biteDamage, profile_.name);
    }
}

void Animal::wander(float dt) {
    const engine::Vec3 toGoal = level(wanderGoal_ - object().transform().position());
    // The time limit gives up on a goal the animal cannot reach in time; the new goal is walked to
    // from the next frame.
    if (engine().time().time() >= nextWanderGoal_ || toGoal.length() < 0.5f) {
        pickWanderGoal();
        return;
    }
    move(toGoal, profile_.walkSpeed, dt);
}

void Animal::pickWanderGoal() {
    engine::Random& random = engine().random();
    const float angle = random.range(0.0f, 360.0f) * engine::kDegToRad;
    const float distance = random.range(0.0f, wanderRadius);
    // Angle 0 points along +z, and the goal is measured from home, not from the present position,
    // so wandering does not drift away.
    wanderGoal_ = home_ + engine::Vec3{std::sin(angle), 0, std::cos(angle)} * distance;
    nextWanderGoal_ = engine().time().time() + random.range(4.0f, 8.0f);
}

void Animal::move(engine::Vec3 direction, float speed, float dt) {
    const engine::Vec3 heading = level(direction).normalized();
    if (heading.length() == 0)
        return;
    engine::Transform& t = object().transform();
    engine::Vec3 euler = t.localEulerAngles();
    // Yaw is measured from +z towards +x: a heading of (1, 0, 0) gives 90 degrees.
    euler.y = std::atan2(heading.x, heading.z) * kRadToDeg;
    t.setLocalEulerAngles(euler);
    engine::Vec3 p = t.position() + heading * (speed * dt);
    travelled_ += speed * dt;
    speed_ = speed;
    const engine::Terrain* terrain = engine::PhysicsWorld::of(engine()).activeTerrain();
    // Outside the terrain the animal keeps its present height.
    if (terrain && terrain->covers(p.x, p.z))
        p.y = terrain->heightAt(p.x, p.z);
    t.setPosition(p);
}
