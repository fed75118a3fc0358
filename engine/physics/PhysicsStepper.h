#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/physics/ContactSolver.h"
#include "engine/physics/HingeSolver.h"
#include "engine/physics/SolverBody.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class PhysicsWorld;
class RigidBody;

// One fixed step of a world, in order: bodies take their poses and this step's forces, colliders
// are placed, pairs found (contacts of dynamic bodies against what is solid to them, overlaps of
// triggers), joints and contacts solved, bodies moved and written back, trigger calls made.
// Keeps what carries from step to step: contact impulses, trigger pairs and scratch space.
class PhysicsStepper {
public:
    void step(PhysicsWorld& world);
    // A collider left the world: drop everything that names it.
    void forget(const Collider& collider);

private:
    // A collider as this step sees it.
    struct Entry {
        Collider* collider;
        RigidBody* body;
        // Index in bodies_ of its dynamic body; 0 (the ground) when it does not move.
        int solver;
        // The collider's kept shape: nothing moves between placing and solving.
        const WorldShape* shape;
        // How near a contact counts, for colliders that move.
        float margin;
        bool trigger;
        bool dynamic;
        // Dynamic, solid, and allowed to push while it moves.
        bool moving;
    };

    void prepareBodies(PhysicsWorld& world, float dt);
    void placeColliders(PhysicsWorld& world);
    void updateMassProperties();
    void findPairs(PhysicsWorld& world, float dt);
    void addContacts(const Entry& moving, const Entry& still, float friction, float dt);
    void prepareJoints(PhysicsWorld& world, float dt);
    void solve();
    void moveBodies(float dt);

    // This step's dynamic bodies; body i is bodies_[i + 1].
    std::vector<RigidBody*> dynamic_;
    std::vector<SolverBody> bodies_;
    std::vector<Entry> entries_;
    std::vector<Aabb> boxes_;
    std::vector<std::size_t> sweepOrder_;
    std::vector<ContactPoint> found_;
    std::vector<TriggerTracker::Pair> overlapping_;
    // Bodies joined by a joint that keeps them from colliding.
    std::vector<std::pair<const RigidBody*, const RigidBody*>> nonColliding_;
    ContactSolver contacts_;
    HingeSolver hinges_;
    TriggerTracker triggers_;
};

}  // namespace engine
