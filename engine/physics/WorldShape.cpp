/*
 * Builds world shapes and answers the geometric questions that the overlap and ray tests rest on:
 * bounds, signed distance, box corners and the point of a segment nearest a box. signedDistance
 * hands each kind to its own helper. Box distances are worked out along the box's own axes, where
 * it is an upright block around the origin, and normals are then turned back to world space. A
 * height field shape holds only a pointer, so its values are read from the terrain at each query.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>
#include <limits>

#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Terrain.h"

namespace engine {

// ---- Making shapes ----

WorldShape WorldShape::sphere(Vec3 center, float radius) {
    // With both ends equal the segment has no length, so code that divides by the length of a
    // round shape's segment must allow for zero.
    return capsule(center, center, radius);
}

WorldShape WorldShape::capsule(Vec3 a, Vec3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Round;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::box(Vec3 center, Quat rotation, Vec3 halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes = {rotation.rotate({1, 0, 0}), rotation.rotate({0, 1, 0}), rotation.rotate({0, 0, 1})};
    s.halfExtents = halfExtents;
    return s;
}

// center and the other placement fields keep their defaults here, so a terrain's position has to
// come from the terrain itself.
WorldShape WorldShape::heightField(const Terrain& terrain) {
    WorldShape s;
    s.kind = ShapeKind::HeightField;
    s.terrain = &terrain;
    return s;
}

// ---- Bounds ----

Aabb bounds(const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Round: {
            const Vec3 r{shape.radius, shape.radius, shape.radius};
            const Vec3 low{std::min(shape.a.x, shape.b.x), std::min(shape.a.y, shape.b.y),
                           std::min(shape.a.z, shape.b.z)};
            const Vec3 high{std::max(shape.a.x, shape.b.x), std::max(shape.a.y, shape.b.y),
                            std::max(shape.a.z, shape.b.z)};
            return {low - r, high + r};
        }
        case ShapeKind::Box: {
            const Vec3& h = shape.halfExtents;
            Vec3 extent;
            // Each axis adds its absolute reach along x, y and z. A box with half extents of 1
            // turned 45 degrees about y reaches 0.71 + 0.71, about 1.41, along x.
            for (int i = 0; i < 3; ++i) {
                const Vec3 axis = shape.axes[static_cast<std::size_t>(i)];
                const float e = component(h, i);
                extent = extent + Vec3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * e;
            }
            return {shape.center - extent, shape.center + extent};
        }
        case ShapeKind::HeightField: {
            const Terrain& t = *shape.terrain;
            const Vec3 o = t.origin();
            return {{o.x, o.y + t.lowestHeight(), o.z},
                    {o.x + t.sizeX(), o.y + t.highestHeight(), o.z + t.sizeZ()}};
        }
    }
    return {};
}

// ---- Distances ----

namespace {

// The axes are perpendicular unit vectors, so three dot products undo the rotation.
Vec3 toBoxSpace(const WorldShape& box, Vec3 point) {
    const Vec3 d = point - box.center;
    return {d.dot(box.axes[0]), d.dot(box.axes[1]), d.dot(box.axes[2])};
}

// Turns a direction only: the centre is not added back, which suits normals but not points.
Vec3 fromBoxSpace(const WorldShape& box, Vec3 local) {
    return box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

SurfaceDistance boxDistance(const WorldShape& box, Vec3 point) {
    const Vec3 p = toBoxSpace(box, point);
    const Vec3& h = box.halfExtents;
    // How far the point lies beyond the face on each axis; one positive value is enough to put it
    // outside.
    const Vec3 q{std::fabs(p.x) - h.x, std::fabs(p.y) - h.y, std::fabs(p.z) - h.z};
    if (q.x > 0 || q.y > 0 || q.z > 0) {
        // Clamping finds the nearest point of the box. With half extents of 1, the point (4, 5, 0)
        // clamps to (1, 1, 0), leaving (3, 4, 0) and a distance of 5.
        const Vec3 clamped{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y),
                           std::clamp(p.z, -h.z, h.z)};
        const Vec3 out = p - clamped;
        const float distance = out.length();
        return {distance, fromBoxSpace(box, out * (1.0f / distance))};
    }
    // Inside: the nearest face decides.
    int axis = 0;
    // No value is positive here, so the largest marks the nearest face. With half extents of 1,
    // the point (0.9, 0.2, 0) gives -0.1, -0.8 and -1, so x wins with distance -0.1. Ties keep the
    // earlier axis.
    if (q.y > q.x)
        axis = 1;
    if (q.z > component(q, axis))
        axis = 2;
    // A point at the exact middle takes the positive side, so the normal is never zero.
    const float side = component(p, axis) >= 0 ? 1.0f : -1.0f;
    return {component(q, axis), box.axes[static_cast<std::size_t>(axis)] * side};
}

SurfaceDistance roundDistance(const WorldShape& round, Vec3 point) {
    const float t = closestParameterOnSegment(round.a, round.b, point);
    const Vec3 out = point - (round.a + (round.b - round.a) * t);
    const float length = out.length();
    // At the core any direction is as good; up keeps resting bodies upright.
    const Vec3 normal = length > 1e-6f ? out * (1.0f / length) : Vec3{0, 1, 0};
    return {length - round.radius, normal};
}

SurfaceDistance heightFieldDistance(const Terrain& terrain, Vec3 point) {
    // Infinity makes any test against zero or a radius fail, so nothing touches the ground beyond
    // its edge.
    if (!terrain.covers(point.x, point.z))
        return {std::numeric_limits<float>::infinity(), {0, 1, 0}};
    // On a 45 degree slope normal.y is about 0.71, so a point 1 above the ground counts as 0.71
    // away from it.
    const Vec3 normal = terrain.normalAt(point.x, point.z);
    // Height above the ground measured along the normal: exact on a plane, close on gentle slopes.
    return {(point.y - terrain.heightAt(point.x, point.z)) * normal.y, normal};
}

}  // namespace

SurfaceDistance signedDistance(const WorldShape& shape, Vec3 point) {
    switch (shape.kind) {
        case ShapeKind::Round:
            return roundDistance(shape, point);
        case ShapeKind::Box:
            return boxDistance(shape, point);
        case ShapeKind::HeightField:
            return heightFieldDistance(*shape.terrain, point);
    }
    return {std::numeric_limits<float>::infinity(), {0, 1, 0}};
}

std::array<Vec3, 8> boxCorners(const WorldShape& box) {
    std::array<Vec3, 8> corners;
    const Vec3 x = box.axes[0] * box.halfExtents.x;
    const Vec3 y = box.axes[1] * box.halfExtents.y;
    const Vec3 z = box.axes[2] * box.halfExtents.z;
    // The three low bits of i choose the signs: i = 5 is binary 101, which gives +x, -y, +z.
    for (std::size_t i = 0; i < 8; ++i) {
        corners[i] = box.center + x * ((i & 1) ? 1.0f : -1.0f) + y * ((i & 2) ? 1.0f : -1.0f) +
                     z * ((i & 4) ? 1.0f : -1.0f);
    }
    return corners;
}

float closestParameterToBox(Vec3 a, Vec3 b, const WorldShape& box) {
    // The distance to a convex shape is convex along a segment, so a golden-section search
    // finds its lowest point.
    constexpr float kGolden = 0.6180340f;
    // Each round keeps about 0.618 of the interval, so 24 rounds narrow it to roughly 0.00001 of
    // the segment.
    constexpr int kRounds = 24;
    const auto distanceAt = [&](float t) { return boxDistance(box, a + (b - a) * t).distance; };
    float low = 0;
    float high = 1;
    float left = high - (high - low) * kGolden;
    float right = low + (high - low) * kGolden;
    float atLeft = distanceAt(left);
    float atRight = distanceAt(right);
    for (int i = 0; i < kRounds; ++i) {
        // The golden ratio lets one probe be reused. Cutting 0..1 to 0..0.618 puts the new right
        // probe at 0.382, which is the old left one, so a round costs a single new distance.
        if (atLeft < atRight) {
            high = right;
            right = left;
            atRight = atLeft;
            left = high - (high - low) * kGolden;
            atLeft = distanceAt(left);
        } else {
            low = left;
            left = right;
            atLeft = atRight;
            right = low + (high - low) * kGolden;
            atRight = distanceAt(right);
        }
    }
    // The ends themselves are not probed by the search.
    float best = (low + high) * 0.5f;
    float bestDistance = distanceAt(best);
    for (const float end : {0.0f, 1.0f}) {
        const float d = distanceAt(end);
        if (d < bestDistance) {
            best = end;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace engine
