#pragma once

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Object;
class PhysicsWorld;
}  // namespace engine

// Where a view may stand: not inside the solid things of the world (the player's own colliders
// and triggers aside) and not under the ground. A view is a ball of `radius` so that the near
// edge of its picture stays out of what it stands next to.
class ViewClearance {
public:
    ViewClearance(const engine::PhysicsWorld& world, const engine::Object& player, float radius);

    // How far the view goes along the way from `from` to `to`: to just before the first solid
    // thing on it, or to where the ground comes within `clearance` below; `to` when the way is
    // clear. A thing that `from` is inside does not stop the way. Stopping short, rather than
    // lifting the view off the ground afterwards, keeps it out of what overhangs the ground.
    engine::Vec3 reach(engine::Vec3 from, engine::Vec3 to, float clearance) const;
    // `point` moved out of each solid thing it stands in, the shortest way.
    engine::Vec3 outOf(engine::Vec3 point) const;
    // `point` at least `clearance` above the ground under it; as it is off the ground's grid.
    engine::Vec3 aboveGround(engine::Vec3 point, float clearance) const;

private:
    bool ignored(const engine::Collider& collider) const;
    bool clearOfGround(engine::Vec3 point, float clearance) const;

    const engine::PhysicsWorld& world_;
    const engine::Object& player_;
    float radius_;
};
