#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the centre offset; the object's largest scale grows its radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        reshaped();
    }

    WorldShape worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
