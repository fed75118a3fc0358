/*
 * Decides whether a weapon strike gathers anything, using a table of tag, weapon, hit function and
 * sound. Once installGatheringRouter has set WeaponBehaviour's hook, a matching strike reaches the
 * object's gathering behaviour and then plays its sound.
 */
#include "game/world/GatheringRouter.h"

#include <array>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/sound/SoundManager.h"
#include "game/world/CoconutCut.h"
#include "game/world/StoneCut.h"
#include "game/world/TreeCut.h"

namespace {

// False when the object has no such behaviour.
template <class Behaviour>
bool hitOn(engine::Object& object) {
    Behaviour* gatherable = object.get<Behaviour>();
    if (!gatherable)
        return false;
    // Every routed strike is noted, even one that yields nothing, such as a sixth hit on a coconut
    // tree.
    gatherable->noteStruck();
    gatherable->increaseCounter();
    return true;
}

// The hit function is an instance of hitOn, so each row fixes its behaviour type at compile time.
struct GatheringRoute {
    std::string_view tag;
    std::string_view weapon;
    bool (*hit)(engine::Object&);
    // What the strike sounds like.
    void (SoundManager::*sound)();
};

// Tested in this order; the first pairing that matches takes the hit.
constexpr std::array<GatheringRoute, 3> kRoutes = {{
    {"Wood", "Axe", &hitOn<TreeCut>, &SoundManager::ChopSoundfun},
    {"Stone", "PickAxe", &hitOn<StoneCut>, &SoundManager::StoneHitSoundfun},
    {"Coconut", "Axe", &hitOn<CoconutCut>, &SoundManager::ChopSoundfun},
}};

}  // namespace

void routeGatheringHit(engine::Collider& struck, const std::string& weaponName) {
    engine::Object& object = struck.object();
    for (const GatheringRoute& route : kRoutes) {
        if (object.hasTag(route.tag) && weaponName == route.weapon) {
            // The hit comes first in the condition, so it counts without a sound manager, and an
            // object lacking the behaviour stays silent.
            if (route.hit(object) && SoundManager::Instance)
                (SoundManager::Instance.get()->*route.sound)();
            return;
        }
    }
}

void installGatheringRouter() {
    WeaponBehaviour::gatheringRouter = &routeGatheringHit;
}
