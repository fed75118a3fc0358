#pragma once

#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

// Where a moving shape touches, or comes within a margin of, a still one.
struct ContactPoint {
    // On the moving shape's surface.
    Vec3 point;
    // Unit, from the still shape toward the moving one.
    Vec3 normal;
    // Gap between the surfaces: negative when they sink into each other.
    float separation;
    // Which probe found it, the same from step to step while the shapes stay in touch.
    int feature;
};

// Appends the contacts between a shape moving with a dynamic body and a still shape. Corners of
// boxes and the ends (and nearest point) of round shapes probe the other shape's distance field;
// two round shapes meet at their closest points.
void findContacts(const WorldShape& moving, const WorldShape& still, float margin,
                  std::vector<ContactPoint>& out);

}  // namespace engine
