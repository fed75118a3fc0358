#pragma once

#include <string>

namespace engine {
class Collider;
}

// The gathering rule the player kit hands every struck collider to: an axe on a tree ("Wood") or
// a coconut tree ("Coconut"), or a pick-axe on a rock ("Stone"), is one hit on the struck object's
// gathering behaviour. Any other pairing gathers nothing.
void routeGatheringHit(engine::Collider& struck, const std::string& weaponName);
// Makes routeGatheringHit the kit's gathering rule.
void installGatheringRouter();
