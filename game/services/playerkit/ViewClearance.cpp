#include "game/services/playerkit/ViewClearance.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"

namespace {

// How finely the way is walked for the ground; the ground's cells are far wider.
constexpr float kGroundStep = 0.05f;
// More than the rounding of the ground's heights and of the points walked.
constexpr float kHeightSlack = 0.01f;

engine::QueryFilter solidOnly() {
    engine::QueryFilter filter;
    filter.includeTriggers = false;
    return filter;
}

}  // namespace

ViewClearance::ViewClearance(const engine::PhysicsWorld& world, const engine::Object& player,
                             float radius)
    : world_(world), player_(player), radius_(radius) {}

bool ViewClearance::ignored(const engine::Collider& collider) const {
    const engine::Object& owner = collider.object();
    return &owner == &player_ || owner.isDescendantOf(player_);
}

bool ViewClearance::clearOfGround(engine::Vec3 point, float clearance) const {
    return aboveGround(point, clearance).y <= point.y;
}

engine::Vec3 ViewClearance::reach(engine::Vec3 from, engine::Vec3 to, float clearance) const {
    const engine::Vec3 way = to - from;
    const float length = way.length();
    if (length <= 0)
        return to;
    float open = length;
    for (const engine::RayHit& hit : world_.raycastAll(from, way, length + radius_, solidOnly())) {
        if (!ignored(*hit.collider)) {
            open = std::max(0.0f, std::min(length, hit.distance - radius_));
            break;
        }
    }
    const engine::Vec3 unit = way * (1 / length);
    // A way high above all the ground under it is clear at every step of the walk below.
    const engine::Vec3 end = from + unit * open;
    const engine::Terrain* ground = world_.activeTerrain();
    if (!ground || std::min(from.y, end.y) - kHeightSlack >
                       ground->highestAround(from, end) + clearance + kHeightSlack)
        return end;
    float reached = 0;
    while (reached < open) {
        const float next = std::min(open, reached + kGroundStep);
        if (!clearOfGround(from + unit * next, clearance))
            break;
        reached = next;
    }
    return from + unit * reached;
}

engine::Vec3 ViewClearance::outOf(engine::Vec3 point) const {
    for (engine::Collider* collider : world_.overlapSphere(point, radius_, solidOnly())) {
        const engine::WorldShape shape = collider->worldShape();
        // The ground is left to aboveGround, which keeps a clearance of its own.
        if (ignored(*collider) || shape.kind == engine::ShapeKind::HeightField)
            continue;
        const engine::SurfaceDistance surface = engine::signedDistance(shape, point);
        if (surface.distance < radius_)
            point = point + surface.normal * (radius_ - surface.distance);
    }
    return point;
}

engine::Vec3 ViewClearance::aboveGround(engine::Vec3 point, float clearance) const {
    const engine::Terrain* ground = world_.activeTerrain();
    if (ground && ground->covers(point.x, point.z))
        point.y = std::max(point.y, ground->heightAt(point.x, point.z) + clearance);
    return point;
}
