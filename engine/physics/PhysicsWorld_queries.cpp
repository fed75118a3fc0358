/*
 * Answers ray and overlap queries by walking the whole collider list, trying the filter first,
 * then the bounds, then the exact shape. A single raycast takes the front of the sorted list of
 * all hits, and both overlap queries build a probe shape and hand it to one shared helper. The
 * cost of a query grows with the number of colliders in the world.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Ray and overlap queries: every collider of the world, placed where its transform is now.
namespace engine {

namespace {

// A collider's bounds widened against rounding before a ray is tried on them, so that the cheap
// test never skips a collider the ray would strike.
constexpr float kBoundsSlack = 0.01f;

bool passes(const Collider& collider, const QueryFilter& filter) {
    if (!filter.includeTriggers && collider.isTrigger())
        return false;
    return filter.tag.empty() || collider.object().hasTag(filter.tag);
}

}  // namespace

std::vector<RayHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             const QueryFilter& filter) const {
    std::vector<RayHit> hits;
    // Distances come out in world units whatever the length passed in: direction (0, 0, 5) with
    // maxDistance 10 reaches 10 units, not 50.
    const Vec3 unit = direction.normalized();
    // The negated comparison also refuses a NaN length, while a length of exactly 0 is accepted.
    if (unit.length() == 0 || !(maxDistance >= 0)) {
        engine().log().warning("PHYSICS", "ray with no direction or a negative length ignored");
        return hits;
    }
    for (Collider* collider : colliders_) {
        if (!passes(*collider, filter) ||
            !clipRay(collider->placedBounds().expanded(kBoundsSlack), origin, unit, maxDistance))
            continue;
        const WorldShape& shape = collider->placedShape();
        // The engine:: prefix is needed because the member function raycast hides the free one
        // here.
        if (auto hit = engine::raycast(shape, origin, unit, maxDistance)) {
            hits.push_back({hit->distance, origin + unit * hit->distance, hit->normal, collider,
                            &collider->object()});
        }
    }
    // Hits at equal distance keep their order in colliders_, which can change when a collider
    // leaves and the last one takes its place.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            const QueryFilter& filter) const {
    // Finds and sorts all hits to return one, so it saves no work over raycastAll.
    std::vector<RayHit> hits = raycastAll(origin, direction, maxDistance, filter);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

namespace {

// Results come in registry order, not by distance from the probe.
std::vector<Collider*> overlapping(const std::vector<Collider*>& colliders, const WorldShape& probe,
                                   const QueryFilter& filter) {
    std::vector<Collider*> found;
    const Aabb reach = bounds(probe);
    for (Collider* collider : colliders) {
        if (!passes(*collider, filter))
            continue;
        if (reach.overlaps(collider->placedBounds()) && overlaps(probe, collider->placedShape()))
            found.push_back(collider);
    }
    return found;
}

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius,
                                                   const QueryFilter& filter) const {
    // A negative radius becomes 0, so the probe shrinks to a point instead of being refused.
    return overlapping(colliders_, WorldShape::sphere(center, std::max(radius, 0.0f)), filter);
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                const QueryFilter& filter) const {
    // Signs are dropped, so half extents of (-1, 2, 3) give the same box as (1, 2, 3).
    const Vec3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return overlapping(colliders_, WorldShape::box(center, rotation, half), filter);
}

}  // namespace engine
