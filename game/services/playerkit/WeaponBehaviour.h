#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassValue.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/services/playerkit/WeaponStats.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

// One weapon below the weapons holder, named by its object ("Axe", "PickAxe", "Knife", "Bow";
// slot 0 the bare hands). The holder shows only the weapon in hand and lets the player select
// a weapon only while its owned flag is set (the bare hands always).
class WeaponBehaviour : public engine::Component {
public:
    // The game's gathering rule, given every struck collider and this weapon's object name after
    // the kit's own damage handling. Class-wide; empty at the start of a run.
    inline static engine::ClassValue<std::function<void(engine::Collider&, const std::string&)>>
        gatheringRouter;

    bool owned = false;

    const WeaponStats& stats() const;

    // One swing or shot by the striker (whose own colliders are never struck) from origin along
    // direction: a swing strikes every solid collider within reach ahead, an arrow the first
    // along its flight. Each struck animal is hurt once, then every struck collider goes to the
    // gathering rule. Returns what was struck; the pointers last until the end of the frame.
    std::vector<engine::Collider*> strike(const engine::Object& striker, engine::Vec3 origin,
                                          engine::Vec3 direction);

private:
    std::vector<engine::Collider*> struckBy(const engine::Object& striker, engine::Vec3 origin,
                                            engine::Vec3 direction) const;
};
