#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Terrain;

// Round shapes are spheres swept along a segment (a sphere when both ends meet); boxes are
// oriented; a height field is a terrain's ground.
enum class ShapeKind { Round, Box, HeightField };

// A collider's shape placed in the world, made afresh from the transforms for each step or query.
struct WorldShape {
    ShapeKind kind = ShapeKind::Round;
    // Round and box: the middle of the shape.
    Vec3 center;
    // Round: the segment and the radius swept along it.
    Vec3 a, b;
    float radius = 0;
    // Box: unit axes and the half extents along them.
    std::array<Vec3, 3> axes{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
    Vec3 halfExtents;
    // Height field: the terrain it reads; valid during the call that made the shape.
    const Terrain* terrain = nullptr;

    static WorldShape sphere(Vec3 center, float radius);
    static WorldShape capsule(Vec3 a, Vec3 b, float radius);
    static WorldShape box(Vec3 center, Quat rotation, Vec3 halfExtents);
    static WorldShape heightField(const Terrain& terrain);
};

struct Aabb {
    Vec3 min;
    Vec3 max;

    bool overlaps(const Aabb& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
               max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
    }
    Aabb expanded(float margin) const {
        return {min - Vec3{margin, margin, margin}, max + Vec3{margin, margin, margin}};
    }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

Aabb bounds(const WorldShape& shape);

// Signed distance from a point to a shape's surface (negative inside) and the outward surface
// normal nearest to it. Off a height field's footprint the distance is infinite.
struct SurfaceDistance {
    float distance;
    Vec3 normal;
};
SurfaceDistance signedDistance(const WorldShape& shape, Vec3 point);

// The eight corners of a box shape.
std::array<Vec3, 8> boxCorners(const WorldShape& box);

// The parameter (0..1) of the point of segment a-b nearest to a box.
float closestParameterToBox(Vec3 a, Vec3 b, const WorldShape& box);

struct ShapeHit {
    float distance;
    Vec3 normal;
};

// The stretch of a ray (unit direction) from 0 to maxDistance that lies in a box, if any.
struct RaySpan {
    float enter;
    float exit;
};
std::optional<RaySpan> clipRay(const Aabb& box, Vec3 origin, Vec3 direction, float maxDistance);

// Where a ray (unit direction) first enters a shape within maxDistance. A ray that starts inside
// a shape does not hit it.
std::optional<ShapeHit> raycast(const WorldShape& shape, Vec3 origin, Vec3 direction,
                                float maxDistance);

// Whether two shapes share any point. Boxes against a height field are judged by their corners
// and centre, round shapes by points along their segment.
bool overlaps(const WorldShape& first, const WorldShape& second);

}  // namespace engine
