/*
 * Turns contact points into impulses on the moving body alone; the still side takes no reaction. A
 * step runs begin, then addPatch for each touching pair, then warmStart once, then solve for one
 * or more passes. Patches find their points by index in a shared array, and both hold running
 * impulse totals. The next begin sets those totals aside, so that addPatch can start matching
 * contacts from them instead of from zero.
 */
#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// One over the speed that a unit impulse at offset gives the body along direction, by moving and
// by turning it. A push through the centre with inverseMass 0.5 has no turning part, so the result
// is 2. A body that cannot respond gives 0, which leaves its row without effect.
float massAlong(const SolverBody& body, Vec3 offset, Vec3 direction) {
    const Vec3 turn = offset.cross(direction);
    const float k = body.inverseMass + (body.inverseInertia * turn).cross(offset).dot(direction);
    return k > 1e-12f ? 1.0f / k : 0.0f;
}

}  // namespace

bool ContactSolver::before(const PairKey& a, const PairKey& b) {
    const std::less<const Collider*> less;
    if (a.moving != b.moving)
        return less(a.moving, b.moving);
    return less(a.still, b.still);
}

void ContactSolver::begin() {
    previousPatches_.swap(patches_);
    previousPoints_.swap(points_);
    patches_.clear();
    points_.clear();
    // Only the patches are reordered; firstPoint still finds their points, since both arrays were
    // swapped together. The binary search in addPatch depends on this order.
    std::sort(previousPatches_.begin(), previousPatches_.end(),
              [](const Patch& a, const Patch& b) { return before(a.key, b.key); });
}

void ContactSolver::forget() {
    previousPatches_.clear();
    previousPoints_.clear();
    // This step's arrays go too, or the next begin would swap them in as remembered impulses.
    patches_.clear();
    points_.clear();
}

void ContactSolver::addPatch(const Collider* moving, const Collider* still, int body,
                             const SolverBody& state, const std::vector<ContactPoint>& points,
                             float friction, float dt) {
    if (points.empty())
        return;
    const PairKey key{moving, still};
    const auto found =
        std::lower_bound(previousPatches_.begin(), previousPatches_.end(), key,
                         [](const Patch& p, const PairKey& k) { return before(p.key, k); });
    const Patch* last = found != previousPatches_.end() && found->key == key ? &*found : nullptr;

    Patch patch{};
    patch.key = key;
    patch.body = body;
    patch.firstPoint = points_.size();
    patch.pointCount = points.size();
    patch.friction = friction;
    Vec3 middle;
    Vec3 normal;
    for (const ContactPoint& contact : points) {
        Point p{};
        p.feature = contact.feature;
        p.offset = contact.point - state.centerOfMass;
        p.normal = contact.normal;
        p.normalMass = massAlong(state, p.offset, p.normal);
        // A gap may close within this step and no further; sinking deeper than the slop is
        // undone a share at a time.
        const float s = contact.separation;
        // With dt 0.02 a gap of 0.01 gives -0.5, so the body may close in at 0.5 before solve
        // pushes back. Overlap within the slop gives 0.
        p.targetSpeed =
            s > 0 ? -s / dt : -kPositionCorrection * std::min(s + kPenetrationSlop, 0.0f) / dt;
        if (last) {
            for (std::size_t i = 0; i < last->pointCount; ++i) {
                const Point& old = previousPoints_[last->firstPoint + i];
                if (old.feature == p.feature)
                    p.normalImpulse = old.normalImpulse;
            }
        }
        points_.push_back(p);
        middle += contact.point;
        normal += contact.normal;
    }
    middle = middle * (1.0f / static_cast<float>(points.size()));
    patch.offset = middle - state.centerOfMass;
    patch.normal = normal.normalized();
    // Normals that cancel leave no mean direction, and tangentBasis needs one.
    if (patch.normal.length() == 0)
        patch.normal = points.front().normal;
    tangentBasis(patch.normal, patch.tangent[0], patch.tangent[1]);
    for (int i = 0; i < 2; ++i)
        patch.tangentMass[i] = massAlong(state, patch.offset, patch.tangent[i]);
    const float twist = patch.normal.dot(state.inverseInertia * patch.normal);
    patch.twistMass = twist > 1e-12f ? 1.0f / twist : 0.0f;
    // A single point gives a spread of 0, so solve allows it no twisting friction.
    for (const ContactPoint& contact : points)
        patch.spread += distance(contact.point, middle);
    patch.spread /= static_cast<float>(points.size());
    if (last) {
        // These are amounts along the tangents, so they carry over well only while tangentBasis
        // gives nearly the same pair as last step.
        patch.tangentImpulse[0] = last->tangentImpulse[0];
        patch.tangentImpulse[1] = last->tangentImpulse[1];
        patch.twistImpulse = last->twistImpulse;
    }
    patches_.push_back(patch);
}

// Applies the carried totals without changing them. Each correction in solve assumes the bodies
// already have these impulses, so this must run once, before the first pass.
void ContactSolver::warmStart(std::vector<SolverBody>& bodies) const {
    for (const Patch& patch : patches_) {
        SolverBody& body = bodies[static_cast<std::size_t>(patch.body)];
        for (std::size_t i = 0; i < patch.pointCount; ++i) {
            const Point& p = points_[patch.firstPoint + i];
            body.applyImpulse(p.normal * p.normalImpulse, p.offset);
        }
        body.applyImpulse(
            patch.tangent[0] * patch.tangentImpulse[0] + patch.tangent[1] * patch.tangentImpulse[1],
            patch.offset);
        body.applyAngularImpulse(patch.normal * patch.twistImpulse);
    }
}

void ContactSolver::solve(std::vector<SolverBody>& bodies) {
    for (Patch& patch : patches_) {
        SolverBody& body = bodies[static_cast<std::size_t>(patch.body)];
        // Friction first, bounded by the push the patch carries so far.
        float push = 0;
        // A new patch has no push yet, so its friction is 0 in the first pass.
        for (std::size_t i = 0; i < patch.pointCount; ++i)
            push += points_[patch.firstPoint + i].normalImpulse;
        const float limit = patch.friction * push;
        for (int i = 0; i < 2; ++i) {
            const Vec3 tangent = patch.tangent[i];
            const float speed = body.velocityAt(patch.offset).dot(tangent);
            float& total = patch.tangentImpulse[i];
            // The running total is clamped, not the change: with a limit of 5 and a total of 4, a
            // wish for 3 more ends at 5 and applies 1.
            const float next = std::clamp(total - speed * patch.tangentMass[i], -limit, limit);
            body.applyImpulse(tangent * (next - total), patch.offset);
            total = next;
        }
        const float twistLimit = limit * patch.spread;
        const float spin = body.angularVelocity.dot(patch.normal);
        const float next =
            std::clamp(patch.twistImpulse - spin * patch.twistMass, -twistLimit, twistLimit);
        body.applyAngularImpulse(patch.normal * (next - patch.twistImpulse));
        patch.twistImpulse = next;

        for (std::size_t i = 0; i < patch.pointCount; ++i) {
            Point& p = points_[patch.firstPoint + i];
            const float speed = body.velocityAt(p.offset).dot(p.normal);
            // The total stops at 0, so a contact never pulls, but a later pass may take push back:
            // from a total of 6 with normalMass 3 and targetSpeed 0, a body leaving at speed 1
            // ends at 3.
            const float impulse =
                std::max(p.normalImpulse + (p.targetSpeed - speed) * p.normalMass, 0.0f);
            body.applyImpulse(p.normal * (impulse - p.normalImpulse), p.offset);
            p.normalImpulse = impulse;
        }
    }
}

}  // namespace engine
