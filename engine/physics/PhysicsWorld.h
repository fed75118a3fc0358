#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Engine;
class HingeJoint;
class Object;
class PhysicsStepper;
class RigidBody;
class Terrain;

// What a ray struck. The pointers are valid for the rest of the frame (destroys wait until its
// end); keep a Ref to hold on longer.
struct RayHit {
    float distance = 0;
    Vec3 point;
    // The struck surface's outward normal.
    Vec3 normal;
    Collider* collider = nullptr;
    Object* object = nullptr;
};

// Which colliders a query may find. The tag is read during the call only.
struct QueryFilter {
    bool includeTriggers = true;
    // Only colliders on objects with this tag; any when empty.
    std::string_view tag;
};

// The physics of one engine: every active, enabled collider, rigid body and hinge joint joins it
// on enable and leaves on disable. It lives on an object of the engine's kept-across-scenes
// scene, made the first time it is asked for, and steps in the input phase of each frame (before
// the behaviours' frame steps) at a fixed step, as often as the game time that passed allows: a
// time scale of 0 stops it. Queries read the transforms as they are at the call.
class PhysicsWorld : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The engine's world, made on first use.
    static PhysicsWorld& of(Engine& engine);

    Vec3 gravity() const { return gravity_; }
    float fixedStep() const { return fixedStep_; }
    // Steps of zero or less are refused and logged.
    void setFixedStep(float seconds);
    // Coulomb friction between dynamic bodies and what they rest on.
    float friction() const { return friction_; }

    // One fixed step now: gravity and forces, contacts, joints, moves, then trigger calls.
    // The frame hook calls it; tests and benchmarks may call it directly.
    void step();

    // The nearest collider along a ray within maxDistance (direction need not be unit).
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                  const QueryFilter& filter = {}) const;
    // Every collider along a ray, nearest first.
    std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                   const QueryFilter& filter = {}) const;
    // Colliders sharing a point with a ball, or with a box turned by a rotation.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                         const QueryFilter& filter = {}) const;
    std::vector<Collider*> overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                      const QueryFilter& filter = {}) const;

    // The first enabled terrain to have joined, or null.
    Terrain* activeTerrain() const { return terrains_.empty() ? nullptr : terrains_.front(); }

protected:
    void onCreate() override;

private:
    friend class Collider;
    friend class RigidBody;
    friend class HingeJoint;
    friend class PhysicsStepper;

    void registerWithEngine() override;
    void unregisterFromEngine() override;

    // Adds to a registry and notes the position there, for removal in constant time.
    template <class T>
    static void enlist(std::vector<T*>& list, T& item);
    template <class T>
    static bool delist(std::vector<T*>& list, T& item);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void addJoint(HingeJoint& joint);
    void removeJoint(HingeJoint& joint);
    // Finds each collider's body again after bodies came or went.
    void refreshAttachments();
    // Steps for the game time of this frame.
    void advance();

    Vec3 gravity_{0, -9.81f, 0};
    float fixedStep_ = 1.0f / 60.0f;
    float friction_ = 0.6f;
    double unsteppedTime_ = 0;
    bool attachmentsDirty_ = false;
    // Raw pointers are safe here: each is added on enable and removed on disable, which every
    // way of destroying a component runs first.
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<HingeJoint*> joints_;
    std::vector<Terrain*> terrains_;
    std::unique_ptr<PhysicsStepper> stepper_;
};

}  // namespace engine
