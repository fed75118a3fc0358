#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/physics/SolverBody.h"

namespace engine {

class Collider;

// Pushes dynamic bodies out of what they touch, by sequential impulses. Each touching pair of
// colliders is a patch: every contact point pushes along its normal, while friction acts once at
// the middle of the patch (sliding and twisting), bounded by the whole patch's push. Friction at
// the points themselves would let whichever point the solver meets first take all of it and
// spin a pushed body about the ground's normal. Impulses a patch ended a step with start it off
// in the next (the same colliders and features), which keeps resting bodies still.
class ContactSolver {
public:
    // Starts a step: this step's patches will look up the last step's impulses.
    void begin();
    void addPatch(const Collider* moving, const Collider* still, int body, const SolverBody& state,
                  const std::vector<ContactPoint>& points, float friction, float dt);
    void warmStart(std::vector<SolverBody>& bodies) const;
    // One pass over every patch.
    void solve(std::vector<SolverBody>& bodies);
    // Drops the remembered impulses (a collider left, so its address may come back as another).
    void forget();

private:
    struct PairKey {
        const Collider* moving;
        const Collider* still;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    // A strict order (std::less, since the colliders are unrelated objects).
    static bool before(const PairKey& a, const PairKey& b);

    struct Point {
        int feature;
        Vec3 offset;
        Vec3 normal;
        float normalMass;
        float targetSpeed;
        float normalImpulse;
    };
    struct Patch {
        PairKey key;
        int body;
        std::size_t firstPoint;
        std::size_t pointCount;
        // Friction at the middle of the points.
        Vec3 offset;
        Vec3 normal;
        Vec3 tangent[2];
        float tangentMass[2];
        float twistMass;
        // Mean distance of the points from the middle: the lever of twisting friction.
        float spread;
        float friction;
        float tangentImpulse[2];
        float twistImpulse;
    };

    std::vector<Patch> patches_;
    std::vector<Point> points_;
    // Last step's patches sorted by key, with their points.
    std::vector<Patch> previousPatches_;
    std::vector<Point> previousPoints_;
};

}  // namespace engine
