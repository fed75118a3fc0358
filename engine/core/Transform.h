#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

// Position, rotation (degrees) and scale of an object relative to its parent.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) { position_ = p; }
    Vec3 localEulerAngles() const { return euler_; }
    void setLocalEulerAngles(Vec3 degrees) { euler_ = degrees; }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }

    Quat localRotation() const { return Quat::fromEuler(euler_); }
    Quat rotation() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    // World point of a point given in this transform's space.
    Vec3 toWorld(Vec3 local) const;

private:
    Object& owner_;
    Vec3 position_{};
    Vec3 euler_{};
    Vec3 scale_{1, 1, 1};
};

}  // namespace engine
