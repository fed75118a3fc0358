#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

Quat Transform::rotation() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation() : localRotation();
}

Vec3 Transform::toWorld(Vec3 local) const {
    return position() + rotation().rotate(local * scale_);
}

Vec3 Transform::position() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().toWorld(position_) : position_;
}

void Transform::setPosition(Vec3 world) {
    const Object* parent = owner_.parent();
    if (!parent) {
        position_ = world;
        return;
    }
    // Undo the parent's rotation and scale to find the local position.
    const Transform& p = parent->transform();
    const Quat r = p.rotation();
    const Quat inverse{r.w, -r.x, -r.y, -r.z};
    const Vec3 unrotated = inverse.rotate(world - p.position());
    const Vec3 s = p.localScale();
    position_ = {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0,
                 s.z != 0 ? unrotated.z / s.z : 0};
}

}  // namespace engine
