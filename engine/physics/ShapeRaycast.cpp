/*
 * Finds where a ray first enters a shape, giving the distance and the surface normal there.
 * raycast picks a routine by kind: round shapes solve quadratics for their end spheres and
 * cylinder side, boxes intersect three slabs, and terrain is clipped to its bounds by clipRay and
 * then marched. Directions must have unit length, since sphereEntry leaves out the squared length
 * and the returned parameter is used as a distance. A height field shape must carry its terrain,
 * because raycast dereferences it.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/WorldShape.h"

namespace engine {

namespace {

// The nearer root t >= 0 of |offset + t * direction|^2 = r^2 (unit direction), if any.
std::optional<float> sphereEntry(Vec3 offset, Vec3 direction, float radius) {
    // With a unit direction the roots are -b plus or minus sqrt(b * b - c). Starting 5 in front of
    // a sphere of radius 1 gives b = -5, c = 24 and a discriminant of 1, so the nearer root is 4.
    const float b = offset.dot(direction);
    const float c = offset.dot(offset) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0)
        return std::nullopt;
    return t;
}

std::optional<ShapeHit> raycastRound(const WorldShape& s, Vec3 origin, Vec3 direction,
                                     float maxDistance) {
    const auto inside = [&](Vec3 p) {
        const float t = closestParameterOnSegment(s.a, s.b, p);
        const Vec3 d = p - (s.a + (s.b - s.a) * t);
        return d.dot(d) <= s.radius * s.radius;
    };
    // Must come first: from inside the cylinder part, the surface of an end sphere can still lie
    // ahead and would be reported as a hit.
    if (inside(origin))
        return std::nullopt;
    float best = maxDistance;
    bool found = false;
    const auto consider = [&](std::optional<float> t) {
        // Because best starts at maxDistance, this one test enforces the range and keeps the
        // nearest candidate; a hit exactly at maxDistance still counts.
        if (t && *t <= best) {
            best = *t;
            found = true;
        }
    };
    consider(sphereEntry(origin - s.a, direction, s.radius));
    consider(sphereEntry(origin - s.b, direction, s.radius));
    // The side of the cylinder between the end caps.
    const Vec3 axisVector = s.b - s.a;
    const float length = axisVector.length();
    // A sphere has both ends in one place and so no axis to normalise; the end spheres alone cover
    // it.
    if (length > 1e-6f) {
        const Vec3 axis = axisVector * (1.0f / length);
        const Vec3 rel = origin - s.a;
        // Removing the part along the axis leaves a ray against a circle. dirAcross is usually
        // shorter than 1, so the quadratic keeps its factor a.
        const Vec3 relAcross = rel - axis * rel.dot(axis);
        const Vec3 dirAcross = direction - axis * direction.dot(axis);
        const float a = dirAcross.dot(dirAcross);
        // A ray almost parallel to the axis can enter only through an end sphere, and dividing by
        // a tiny a would be meaningless.
        if (a > 1e-12f) {
            const float b = relAcross.dot(dirAcross);
            const float c = relAcross.dot(relAcross) - s.radius * s.radius;
            const float discriminant = b * b - a * c;
            if (discriminant >= 0) {
                const float t = (-b - std::sqrt(discriminant)) / a;
                // The quadratic describes an endless cylinder, so entries beyond either end are
                // dropped and left to the end spheres.
                const float along = (rel + direction * t).dot(axis);
                if (t >= 0 && along >= 0 && along <= length)
                    consider(t);
            }
        }
    }
    if (!found)
        return std::nullopt;
    const Vec3 point = origin + direction * best;
    const float t = closestParameterOnSegment(s.a, s.b, point);
    return ShapeHit{best, (point - (s.a + (s.b - s.a) * t)).normalized()};
}

std::optional<ShapeHit> raycastBox(const WorldShape& s, Vec3 origin, Vec3 direction,
                                   float maxDistance) {
    const Vec3 rel = origin - s.center;
    float enter = 0;
    float exit = maxDistance;
    int enterAxis = -1;
    float enterSide = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = s.axes[static_cast<std::size_t>(i)];
        const float o = rel.dot(axis);
        const float d = direction.dot(axis);
        const float h = component(s.halfExtents, i);
        // A ray parallel to this pair of faces never crosses them: it either misses the box
        // outright or the pair sets no limit.
        if (std::fabs(d) < 1e-9f) {
            if (o < -h || o > h)
                return std::nullopt;
            continue;
        }
        float near = (-h - o) / d;
        float far = (h - o) / d;
        float side = -1;
        // Travelling against the axis meets the positive face first. With o = 5, d = -1 and h = 1
        // the crossings are 6 and 4; they swap, and side 1 makes the normal face back along the
        // ray.
        if (near > far) {
            std::swap(near, far);
            side = 1;
        }
        // The latest entry among the slabs is the real one, so its axis supplies the normal. A
        // start exactly on a face gives near = 0, which does not count as entering.
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSide = side;
        }
        exit = std::min(exit, far);
        if (enter > exit)
            return std::nullopt;
    }
    // No entering face means the ray starts inside.
    if (enterAxis < 0)
        return std::nullopt;
    return ShapeHit{enter, s.axes[static_cast<std::size_t>(enterAxis)] * enterSide};
}

std::optional<ShapeHit> raycastHeightField(const Terrain& terrain, const Aabb& box, Vec3 origin,
                                           Vec3 direction, float maxDistance) {
    // Clip the ray to the terrain's bounds, then march in half-cell steps and refine the crossing.
    const std::optional<RaySpan> span = clipRay(box, origin, direction, maxDistance);
    if (!span)
        return std::nullopt;
    const float enter = span->enter;
    const float exit = span->exit;
    const auto above = [&](float t) {
        const Vec3 p = origin + direction * t;
        return p.y - terrain.heightAt(p.x, p.z);
    };
    // Already at or under the ground where the bounds begin, so a ray from outside hits right
    // there, for example through a side of the terrain.
    if (above(enter) <= 0) {
        if (enter <= 0)
            return std::nullopt;  // starts under the ground
        const Vec3 p = origin + direction * enter;
        return ShapeHit{enter, terrain.normalAt(p.x, p.z)};
    }
    constexpr int kMostSteps = 1 << 16;
    // Half a cell is the usual step, but long spans stretch it so the loop stays within 65536
    // steps. With cells of 1, a span of 100 uses 0.5 and a span of 100000 uses about 1.53.
    const float step = std::max(terrain.cellSize() * 0.5f, (exit - enter) / kMostSteps);
    float previous = enter;
    for (int i = 1;; ++i) {
        // Multiplying from enter avoids the drift of repeated addition, and the clamp makes the
        // last test land exactly on exit.
        const float at = std::min(enter + step * static_cast<float>(i), exit);
        if (above(at) <= 0) {
            float low = previous;
            float high = at;
            // low stays above the ground and high at or below it, while each halving narrows the
            // gap; 20 of them shrink it about a million times.
            for (int i = 0; i < 20; ++i) {
                const float mid = (low + high) * 0.5f;
                (above(mid) > 0 ? low : high) = mid;
            }
            const Vec3 p = origin + direction * high;
            return ShapeHit{high, terrain.normalAt(p.x, p.z)};
        }
        if (at >= exit || i >= kMostSteps)
            return std::nullopt;
        previous = at;
    }
}

}  // namespace

// Uses the same slab method as raycastBox but on the world axes, and it accepts a start inside the
// box, where enter stays 0.
std::optional<RaySpan> clipRay(const Aabb& box, Vec3 origin, Vec3 direction, float maxDistance) {
    float enter = 0;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = component(origin, i);
        const float d = component(direction, i);
        const float low = component(box.min, i);
        const float high = component(box.max, i);
        if (std::fabs(d) < 1e-9f) {
            if (o < low || o > high)
                return std::nullopt;
            continue;
        }
        float near = (low - o) / d;
        float far = (high - o) / d;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit)
            return std::nullopt;
    }
    return RaySpan{enter, exit};
}

std::optional<ShapeHit> raycast(const WorldShape& shape, Vec3 origin, Vec3 direction,
                                float maxDistance) {
    switch (shape.kind) {
        case ShapeKind::Round:
            return raycastRound(shape, origin, direction, maxDistance);
        case ShapeKind::Box:
            return raycastBox(shape, origin, direction, maxDistance);
        case ShapeKind::HeightField:
            return raycastHeightField(*shape.terrain, bounds(shape), origin, direction,
                                      maxDistance);
    }
    return std::nullopt;
}

}  // namespace engine
