/*
 * Carries out one swing or shot: it collects the solid colliders in the way, hurts the animals
 * among them, then passes each collider to the gathering rule if one is set. Damage, reach and
 * kind of strike are looked up by the object's name at each use, so renaming the object changes
 * how the weapon strikes.
 */
#include "game/services/playerkit/WeaponBehaviour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "game/services/playerkit/AnimalDamage.h"

const WeaponStats& WeaponBehaviour::stats() const {
    return weaponStats(object().name());
}

std::vector<engine::Collider*> WeaponBehaviour::strike(const engine::Object& striker,
                                                       engine::Vec3 origin,
                                                       engine::Vec3 direction) {
    // The list is complete before any damage is dealt, so what a hit does to an animal cannot
    // change who else is struck.
    const std::vector<engine::Collider*> struck = struckBy(striker, origin, direction);
    // An animal with several colliders is hurt once a strike.
    std::vector<AnimalDamage*> hurt;
    for (engine::Collider* collider : struck) {
        AnimalDamage* animal = collider->object().getInParent<AnimalDamage>();
        if (!animal || std::find(hurt.begin(), hurt.end(), animal) != hurt.end())
            continue;
        hurt.push_back(animal);
        animal->takeHit(stats().damage);
    }
    if (gatheringRouter) {
        const std::string weaponName = object().name();
        for (engine::Collider* collider : struck)
            gatheringRouter(*collider, weaponName);
    }
    return struck;
}

std::vector<engine::Collider*> WeaponBehaviour::struckBy(const engine::Object& striker,
                                                         engine::Vec3 origin,
                                                         engine::Vec3 direction) const {
    const engine::PhysicsWorld& world = engine::PhysicsWorld::of(engine());
    engine::QueryFilter solid;
    solid.includeTriggers = false;
    // Covers the striker and everything below it in the hierarchy, such as the weapon in hand.
    const auto own = [&](const engine::Collider* c) {
        return &c->object() == &striker || c->object().isDescendantOf(striker);
    };
    const WeaponStats& weapon = stats();
    std::vector<engine::Collider*> struck;
    if (weapon.shoots) {
        // The first hit that is not the striker's own ends the search, so this relies on hits
        // coming in order along the ray.
        for (const engine::RayHit& hit : world.raycastAll(origin, direction, weapon.reach, solid)) {
            if (!own(hit.collider)) {
                struck.push_back(hit.collider);
                break;
            }
        }
        return struck;
    }
    // A ball that spans the reach ahead: from the striker's origin to reach in front.
    const float half = weapon.reach * 0.5f;
    // For a reach of 2.2 the ball has radius 1.1 and its centre 1.1 ahead, so it runs from the
    // origin to 2.2 in front and is 1.1 wide to each side at its middle.
    const engine::Vec3 ahead = origin + direction.normalized() * half;
    // The ground under the striker lies inside that ball too, but a swing is aimed at what stands
    // on it.
    for (engine::Collider* collider : world.overlapSphere(ahead, half, solid)) {
        // Only swings skip terrain; a shot that hits it stops there.
        if (!own(collider) && !dynamic_cast<const engine::Terrain*>(collider))
            struck.push_back(collider);
    }
    return struck;
}
