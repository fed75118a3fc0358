/*
 * Caches each collider's world shape, ties its registration to enable and disable, and provides
 * the scale helpers that shapes share.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::place() const {
    placed_ = worldShape();
    placedBounds_ = bounds(placed_);
    // A placement that has been worked out is at least 1, so it differs from the 0 that reshaped()
    // writes.
    placedAt_ = object().transform().placement();
}

void Collider::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->addCollider(*this);
}

void Collider::onDisable() {
    // The reference is empty if the world went first.
    if (PhysicsWorld* world = world_.get())
        world->removeCollider(*this);
    world_.reset();
}

// Multiplies per component and ignores rotations between levels.
Vec3 worldScale(const Object& object) {
    Vec3 scale = object.transform().localScale();
    for (const Object* o = object.parent(); o; o = o->parent())
        scale = scale * o->transform().localScale();
    return scale;
}

float largestAbsolute(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

WorldShape boxShapeOn(const Object& object, Vec3 center, Vec3 size) {
    const Transform& t = object.transform();
    const Vec3 scaled = size * worldScale(object) * 0.5f;
    // Mirroring scales are negative, but extents must not be: size 2 at scale -1 gives -1, kept as
    // 1.
    const Vec3 half{std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
    return WorldShape::box(t.toWorld(center), t.rotation(), half);
}

}  // namespace engine
