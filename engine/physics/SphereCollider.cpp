/*
 * Builds the world-space sphere for a collider, placing the centre by the object's transform and
 * treating negative radii as zero.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

WorldShape SphereCollider::worldShape() const {
    const float scale = largestAbsolute(worldScale(object()));
    return WorldShape::sphere(object().transform().toWorld(center()),
                              std::max(radius_, 0.0f) * scale);
}

}  // namespace engine
