#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Object;

// Position, rotation (degrees) and scale of an object relative to its parent. The world values
// are kept until this transform or one above it changes: a stale transform has only stale ones
// below it, so marking stops at the first one already stale.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) {
        position_ = p;
        markStale();
    }
    Vec3 localEulerAngles() const { return euler_; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) {
        scale_ = s;
        markStale();
    }

    Quat rotation() const {
        refresh();
        return worldRotation_;
    }
    Vec3 position() const {
        refresh();
        return worldPosition_;
    }
    void setPosition(Vec3 world);
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    // World point of a point given in this transform's space.
    Vec3 toWorld(Vec3 local) const { return position() + rotation().rotate(local * scale_); }

    // The object moved under another parent.
    void parentChanged() { markStale(); }
    // Changes each time the world values are worked out anew, so a value made from them can be
    // kept while this stays the same.
    std::uint64_t placement() const {
        refresh();
        return placement_;
    }

private:
    void markStale();
    // Inline, as world values are read far more often than they change.
    void refresh() const {
        if (stale_)
            recompute();
    }
    void recompute() const;

    Object& owner_;
    Vec3 position_{};
    Vec3 euler_{};
    Vec3 scale_{1, 1, 1};
    Quat localRotation_ = Quat::fromEuler({});
    mutable bool stale_ = true;
    mutable Quat worldRotation_;
    mutable Vec3 worldPosition_{};
    mutable std::uint64_t placement_ = 0;
};

}  // namespace engine
