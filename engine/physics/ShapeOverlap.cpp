/*
 * Decides whether two placed shapes touch, giving only a yes or no. overlaps sorts the pair by
 * kind and passes it to one of five pair tests. Round and box pairs of the same kind are tested
 * directly, while the mixed pairs sample signedDistance at chosen points. Touching exactly counts
 * as overlapping in each test.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsMath.h"
#include "engine/physics/WorldShape.h"

namespace engine {

namespace {

bool roundsOverlap(const WorldShape& p, const WorldShape& q) {
    const SegmentPoints closest = closestPointsOnSegments(p.a, p.b, q.a, q.b);
    const Vec3 d = closest.onFirst - closest.onSecond;
    // Comparing squares avoids a square root: radii 0.5 and 0.3 reach 0.8, so a squared gap of up
    // to 0.64 overlaps.
    const float reach = p.radius + q.radius;
    return d.dot(d) <= reach * reach;
}

bool roundOverlapsBox(const WorldShape& round, const WorldShape& box) {
    const float t = closestParameterToBox(round.a, round.b, box);
    const Vec3 nearest = round.a + (round.b - round.a) * t;
    return signedDistance(box, nearest).distance <= round.radius;
}

bool roundOverlapsHeightField(const WorldShape& round, const WorldShape& ground) {
    // Points along the segment no further apart than the radius, so no bump slips between them.
    const float length = (round.b - round.a).length();
    // The 0.05 floor keeps a zero radius from dividing by zero, and a zero-length segment still
    // gets one piece. Length 2 with radius 0.5 gives 4 pieces, so 5 points are tested.
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(length / std::max(round.radius, 0.05f))), 1, 64);
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        if (signedDistance(ground, round.a + (round.b - round.a) * t).distance <= round.radius)
            return true;
    }
    return false;
}

// Separating axes: the three faces of each box and the nine edge pairs.
bool boxesOverlap(const WorldShape& p, const WorldShape& q) {
    const Vec3 between = q.center - p.center;
    const auto separatedAlong = [&](Vec3 axis) {
        if (axis.dot(axis) < 1e-10f)
            return false;  // parallel edges: the face axes already decide
        // Sums half the width of both boxes' shadows on the axis. The axis need not be unit
        // length, because both sides of the comparison scale with it.
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            reach += component(p.halfExtents, i) * std::fabs(p.axes[k].dot(axis));
            reach += component(q.halfExtents, i) * std::fabs(q.axes[k].dot(axis));
        }
        return std::fabs(between.dot(axis)) > reach;
    };
    for (std::size_t i = 0; i < 3; ++i) {
        if (separatedAlong(p.axes[i]) || separatedAlong(q.axes[i]))
            return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (separatedAlong(p.axes[i].cross(q.axes[j])))
                return false;
        }
    }
    return true;
}

// signedDistance is infinite off the terrain's footprint, so a corner hanging past the edge never
// counts.
bool boxOverlapsHeightField(const WorldShape& box, const WorldShape& ground) {
    if (signedDistance(ground, box.center).distance <= 0)
        return true;
    for (const Vec3 corner : boxCorners(box)) {
        if (signedDistance(ground, corner).distance <= 0)
            return true;
    }
    return false;
}

}  // namespace

bool overlaps(const WorldShape& first, const WorldShape& second) {
    // Order the pair by kind so each combination has one case.
    const bool swap = static_cast<int>(first.kind) > static_cast<int>(second.kind);
    const WorldShape& p = swap ? second : first;
    const WorldShape& q = swap ? first : second;
    switch (p.kind) {
        case ShapeKind::Round:
            switch (q.kind) {
                case ShapeKind::Round:
                    return roundsOverlap(p, q);
                case ShapeKind::Box:
                    return roundOverlapsBox(p, q);
                case ShapeKind::HeightField:
                    return roundOverlapsHeightField(p, q);
            }
            break;
        case ShapeKind::Box:
            return q.kind == ShapeKind::Box ? boxesOverlap(p, q) : boxOverlapsHeightField(p, q);
        case ShapeKind::HeightField:
            break;  // grounds do not meet each other
    }
    return false;
}

}  // namespace engine
