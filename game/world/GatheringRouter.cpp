#include "game/world/GatheringRouter.h"

#include <array>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/world/CoconutCut.h"
#include "game/world/StoneCut.h"
#include "game/world/TreeCut.h"

namespace {

template <class Behaviour>
void hitOn(engine::Object& object) {
    if (Behaviour* gatherable = object.get<Behaviour>())
        gatherable->increaseCounter();
}

struct GatheringRoute {
    std::string_view tag;
    std::string_view weapon;
    void (*hit)(engine::Object&);
};

// Tested in this order; the first pairing that matches takes the hit.
constexpr std::array<GatheringRoute, 3> kRoutes = {{
    {"Wood", "Axe", &hitOn<TreeCut>},
    {"Stone", "PickAxe", &hitOn<StoneCut>},
    {"Coconut", "Axe", &hitOn<CoconutCut>},
}};

}  // namespace

void routeGatheringHit(engine::Collider& struck, const std::string& weaponName) {
    engine::Object& object = struck.object();
    for (const GatheringRoute& route : kRoutes) {
        if (object.hasTag(route.tag) && weaponName == route.weapon) {
            route.hit(object);
            return;
        }
    }
}

void installGatheringRouter() {
    WeaponBehaviour::gatheringRouter = &routeGatheringHit;
}
