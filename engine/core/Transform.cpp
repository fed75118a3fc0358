/*
 * Keeps world position and rotation as a cache over the local values: a change marks the subtree
 * stale, and the next read recomputes.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

void Transform::setLocalEulerAngles(Vec3 degrees) {
    euler_ = degrees;
    localRotation_ = Quat::fromEuler(degrees);
    markStale();
}

void Transform::markStale() {
    if (stale_)
        return;
    stale_ = true;
    for (std::size_t i = 0; i < owner_.childCount(); ++i)
        owner_.child(i)->transform().markStale();
}

// Reading the parent refreshes it first, so a fresh transform has no stale one above it, which
// markStale relies on to stop early.
void Transform::recompute() const {
    if (const Object* parent = owner_.parent()) {
        const Transform& p = parent->transform();
        worldRotation_ = p.rotation() * localRotation_;
        worldPosition_ = p.toWorld(position_);
    } else {
        worldRotation_ = localRotation_;
        worldPosition_ = position_;
    }
    stale_ = false;
    ++placement_;
}

void Transform::setPosition(Vec3 world) {
    const Object* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(world);
        return;
    }
    // Undo the parent's rotation and scale to find the local position.
    const Transform& p = parent->transform();
    const Quat r = p.rotation();
    // For a unit quaternion the conjugate is the inverse.
    const Quat inverse{r.w, -r.x, -r.y, -r.z};
    const Vec3 unrotated = inverse.rotate(world - p.position());
    // With an unrotated parent at x 10 and scale 2, world x 14 becomes local (14 - 10) / 2 = 2. A
    // zero scale has no inverse, so that component becomes 0.
    const Vec3 s = p.localScale();
    setLocalPosition({s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0,
                      s.z != 0 ? unrotated.z / s.z : 0});
}

}  // namespace engine
