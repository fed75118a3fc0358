#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes: its height runs from cap tip to cap tip (never less
// than the width), its radius grows with the larger scale across the axis.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        reshaped();
    }
    float height() const { return height_; }
    void setHeight(float height) {
        height_ = height;
        reshaped();
    }
    Axis axis() const { return axis_; }
    void setAxis(Axis axis) {
        axis_ = axis;
        reshaped();
    }

    WorldShape worldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_ = Axis::Y;
};

}  // namespace engine
