#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of a size (in the object's space) around the centre offset, turned with the object.
class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) {
        size_ = size;
        reshaped();
    }

    WorldShape worldShape() const override { return boxShapeOn(object(), center(), size_); }

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
