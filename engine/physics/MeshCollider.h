#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A mesh stood in for by its bounding box: the size of the mesh's bounds around the centre
// offset. A dynamic body needs a convex mesh collider (as a felled tree's is made): a concave one
// on a moving body is left out of collisions, with one warning, while it still counts for rays,
// overlaps and triggers.
class MeshCollider : public Collider {
public:
    bool convex() const { return convex_; }
    void setConvex(bool convex) { convex_ = convex; }
    void setBoundsSize(Vec3 size) {
        boundsSize_ = size;
        reshaped();
    }

    WorldShape worldShape() const override { return boxShapeOn(object(), center(), boundsSize_); }
    bool collidesWhileMoving() override;

private:
    bool convex_ = false;
    bool warnedConcave_ = false;
    Vec3 boundsSize_{1, 1, 1};
};

}  // namespace engine
