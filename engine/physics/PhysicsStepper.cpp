/*
 * Advances the rigid bodies by one fixed time step. Dynamic bodies are copied into solver states
 * whose slot 0 is the immovable ground, and colliders become entries that name those slots.
 * Overlapping boxes then turn into contacts or trigger pairs and joints into hinge setups, worked
 * on through the same states before velocities become poses. Each stage reads member arrays filled
 * by earlier ones, so the order of calls in step matters.
 */
#include "engine/physics/PhysicsStepper.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

constexpr int kSolverIterations = 10;
// Surfaces nearer than this (plus what a body covers in a step) already hold each other, so
// resting bodies keep their contacts and fast ones do not pass through thin floors.
constexpr float kContactMargin = 0.02f;

// A shape's bounds in a body's frame (origin and rotation of the body's object).
Aabb boundsInFrame(const WorldShape& shape, Vec3 origin, Quat rotation) {
    const Quat inverse = conjugate(rotation);
    WorldShape local = shape;
    local.center = inverse.rotate(shape.center - origin);
    local.a = inverse.rotate(shape.a - origin);
    local.b = inverse.rotate(shape.b - origin);
    for (Vec3& axis : local.axes)
        axis = inverse.rotate(axis);
    return bounds(local);
}

Aabb merged(const Aabb& p, const Aabb& q) {
    return {{std::min(p.min.x, q.min.x), std::min(p.min.y, q.min.y), std::min(p.min.z, q.min.z)},
            {std::max(p.max.x, q.max.x), std::max(p.max.y, q.max.y), std::max(p.max.z, q.max.z)}};
}

}  // namespace

void PhysicsStepper::step(PhysicsWorld& world) {
    const float dt = world.fixedStep();
    prepareBodies(world, dt);
    placeColliders(world);
    updateMassProperties();
    findPairs(world, dt);
    prepareJoints(world, dt);
    solve();
    moveBodies(dt);
    triggers_.update(overlapping_);
    triggers_.dispatch();
}

void PhysicsStepper::forget(const Collider& collider) {
    contacts_.forget();
    triggers_.forget(collider);
}

// ---- Bodies and forces ----

void PhysicsStepper::prepareBodies(PhysicsWorld& world, float dt) {
    dynamic_.clear();
    // Starting with the ground slot gives the first dynamic body index 1; a solverIndex_ of -1
    // marks a body that is not simulated.
    bodies_.assign(1, SolverBody{});
    for (RigidBody* body : world.bodies_) {
        // Kinematic bodies need a fresh pose too, since prepareJoints reads it from a connected
        // body.
        body->syncPose();
        body->solverIndex_ = -1;
        if (body->isKinematic())
            continue;
        body->solverIndex_ = static_cast<int>(bodies_.size());
        dynamic_.push_back(body);
        Vec3 acceleration = body->force_ * (1.0f / body->mass_);
        if (body->useGravity_)
            acceleration += world.gravity();
        // A force lasts one step: if a frame runs three, only the first feels what was added
        // before the frame.
        body->force_ = {};
        SolverBody state;
        // Dividing by 1 + drag * dt slows the body but cannot reverse it. With drag 100 and dt
        // 1/60 the factor is 0.375, where 1 - drag * dt would be -0.667.
        state.velocity = (body->velocity_ + acceleration * dt) * (1.0f / (1.0f + body->drag_ * dt));
        state.angularVelocity = body->angularVelocity_ * (1.0f / (1.0f + body->angularDrag_ * dt));
        state.inverseMass = 1.0f / body->mass_;
        bodies_.push_back(state);
    }
}

// ---- Colliders and mass ----

void PhysicsStepper::placeColliders(PhysicsWorld& world) {
    entries_.clear();
    boxes_.clear();
    for (Collider* collider : world.colliders_) {
        Entry e{};
        e.collider = collider;
        e.body = collider->attachedBody();
        e.shape = &collider->placedShape();
        // The ground stays put whatever it is attached to.
        const bool canMove = e.shape->kind != ShapeKind::HeightField;
        // Kinematic bodies have index -1 and so share slot 0 with the ground, yet e.body is kept
        // for the same-body and joint tests.
        e.solver = canMove && e.body && e.body->solverIndex_ > 0 ? e.body->solverIndex_ : 0;
        e.trigger = collider->isTrigger();
        e.dynamic = e.solver > 0;
        // A solid dynamic collider that may not collide while moving still counts towards the mass
        // extents and can overlap triggers, but gets no contacts.
        e.moving = e.dynamic && !e.trigger && collider->collidesWhileMoving();
        entries_.push_back(e);
        boxes_.push_back(collider->placedBounds());
    }
}

// Treats each body as an evenly filled box spanning its solid colliders. The extents are taken in
// the body's own frame, where the inertia is diagonal and the box centre serves as centre of mass.
void PhysicsStepper::updateMassProperties() {
    std::vector<Aabb> extents(bodies_.size());
    std::vector<bool> hasExtent(bodies_.size(), false);
    for (const Entry& e : entries_) {
        if (!e.dynamic || e.trigger)
            continue;
        const RigidBody& body = *e.body;
        const Aabb local = boundsInFrame(*e.shape, body.position_, body.orientation_);
        const auto i = static_cast<std::size_t>(e.solver);
        extents[i] = hasExtent[i] ? merged(extents[i], local) : local;
        hasExtent[i] = true;
    }
    for (std::size_t k = 0; k < dynamic_.size(); ++k) {
        RigidBody& body = *dynamic_[k];
        const std::size_t i = k + 1;
        // A body without colliders turns like a unit cube about its origin.
        const Vec3 size = hasExtent[i] ? extents[i].size() : Vec3{1, 1, 1};
        body.localCenterOfMass_ = hasExtent[i] ? extents[i].center() : Vec3{};
        const float m = body.mass_ / 12.0f;
        // Keeps the inverse finite for flat or thin bodies: size (2, 0, 0) with mass 3 has no
        // inertia about x, and the floor makes it 0.0003.
        const float floor = body.mass_ * 1e-4f;
        const Vec3 inertia{std::max(m * (size.y * size.y + size.z * size.z), floor),
                           std::max(m * (size.x * size.x + size.z * size.z), floor),
                           std::max(m * (size.x * size.x + size.y * size.y), floor)};
        body.inverseInertia_ = {1.0f / inertia.x, 1.0f / inertia.y, 1.0f / inertia.z};
        const Mat3 r = Mat3::rotation(body.orientation_);
        bodies_[i].inverseInertia = r * Mat3::diagonal(body.inverseInertia_) * r.transposed();
        bodies_[i].centerOfMass = body.worldCenterOfMass();
    }
}

// ---- Pairs ----

void PhysicsStepper::findPairs(PhysicsWorld& world, float dt) {
    nonColliding_.clear();
    for (const HingeJoint* joint : world.joints_) {
        if (!joint->enableCollision() && joint->body() && joint->connectedBody())
            nonColliding_.emplace_back(joint->body(), joint->connectedBody());
    }
    // Moving colliders reach as far as their body may carry them this step.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.moving)
            continue;
        const SolverBody& state = bodies_[static_cast<std::size_t>(e.solver)];
        const Aabb& box = boxes_[i];
        // No point of the box is farther than this from the centre of mass, so spin times reach
        // bounds the speed that turning adds.
        const float reach =
            (box.center() - state.centerOfMass).length() + box.size().length() * 0.5f;
        // With speed 6, spin 2, reach 1 and dt 1/60 this is 0.02 + 8/60, about 0.153.
        e.margin = kContactMargin +
                   (state.velocity.length() + state.angularVelocity.length() * reach) * dt;
        boxes_[i] = box.expanded(e.margin);
    }

    overlapping_.clear();
    contacts_.begin();
    const float friction = world.friction();
    forEachOverlappingPair(boxes_, sweepOrder_, [&](std::size_t i, std::size_t j) {
        const Entry& p = entries_[i];
        const Entry& q = entries_[j];
        if (p.body && p.body == q.body)
            return;  // parts of one body
        if (p.trigger || q.trigger) {
            // The widened boxes let through pairs that are merely near, so the exact shapes
            // decide. Two colliders that both lack a body are never reported.
            if ((p.body || q.body) && overlaps(*p.shape, *q.shape))
                overlapping_.push_back({p.collider, q.collider});
            return;
        }
        // A contact has one moving side, which addContacts takes first, so the pair is swapped
        // when needed. Two dynamic colliders match neither branch and pass through each other.
        if (p.moving && !q.dynamic)
            addContacts(p, q, friction, dt);
        else if (q.moving && !p.dynamic)
            addContacts(q, p, friction, dt);
    });
}

void PhysicsStepper::addContacts(const Entry& moving, const Entry& still, float friction,
                                 float dt) {
    if (still.body) {
        // Pairs are stored in joint order and the moving body may be either end, so both orders
        // are tried.
        for (const auto& [a, b] : nonColliding_) {
            if ((a == moving.body && b == still.body) || (a == still.body && b == moving.body))
                return;
        }
    }
    found_.clear();
    findContacts(*moving.shape, *still.shape, moving.margin, found_);
    contacts_.addPatch(moving.collider, still.collider, moving.solver,
                       bodies_[static_cast<std::size_t>(moving.solver)], found_, friction, dt);
}

// ---- Joints ----

void PhysicsStepper::prepareJoints(PhysicsWorld& world, float dt) {
    hinges_.clear();
    for (HingeJoint* joint : world.joints_) {
        RigidBody* a = joint->body();
        if (!a || a->solverIndex_ <= 0)
            continue;  // only a dynamic body hangs on a joint
        RigidBody* b = joint->connectedBody();
        if (b && !b->isActiveAndEnabled())
            continue;
        const Quat qA = a->orientation_;
        HingeSolver::Setup setup;
        setup.a = a->solverIndex_;
        setup.b = b && b->solverIndex_ > 0 ? b->solverIndex_ : 0;
        setup.anchorOnA = a->object().transform().toWorld(joint->anchor_);
        setup.axisOfA = qA.rotate(joint->axis_);
        // Records the current pose as the joint's rest, in the connected body's frame or in world
        // space without one. It is done again when that body is gone, so the hinge then holds to
        // the world where it is.
        if (!joint->configured_ || (joint->configuredWithBody_ && !b)) {
            const Quat toB = b ? conjugate(b->orientation_) : Quat{};
            const Vec3 from = b ? b->position_ : Vec3{};
            joint->connectedAnchor_ = toB.rotate(setup.anchorOnA - from);
            joint->connectedAxis_ = toB.rotate(setup.axisOfA);
            joint->restRelative_ = toB * qA;
            joint->configuredWithBody_ = b != nullptr;
            joint->configured_ = true;
        }
        const Quat qB = b ? b->orientation_ : Quat{};
        const Vec3 originB = b ? b->position_ : Vec3{};
        setup.anchorOnB = originB + qB.rotate(joint->connectedAnchor_);
        setup.axisOfB = qB.rotate(joint->connectedAxis_);
        if (joint->useSpring_) {
            const JointSpring& spring = joint->spring_;
            // This is the identity in the recorded rest pose, so the spring's angle counts from
            // there. At rest with a targetAngle of 90 degrees, angleError is -1.571 radians.
            const Quat turned = conjugate(qB) * qA * conjugate(joint->restRelative_);
            setup.spring = true;
            setup.strength = spring.spring;
            setup.damper = spring.damper;
            setup.angleError = wrapAngle(twistAngle(turned, joint->connectedAxis_) -
                                         spring.targetAngle * kDegToRad);
        }
        hinges_.add(setup, bodies_, dt);
    }
}

// ---- Solving and moving ----

void PhysicsStepper::solve() {
    contacts_.warmStart(bodies_);
    for (int i = 0; i < kSolverIterations; ++i) {
        // Contacts come last in each pass, so where a joint and a contact disagree the final
        // correction is the contact's.
        hinges_.solve(bodies_);
        contacts_.solve(bodies_);
    }
}

void PhysicsStepper::moveBodies(float dt) {
    for (std::size_t k = 0; k < dynamic_.size(); ++k) {
        RigidBody& body = *dynamic_[k];
        const SolverBody& state = bodies_[k + 1];
        body.velocity_ = state.velocity;
        body.angularVelocity_ = state.angularVelocity;
        const Vec3 center = state.centerOfMass + state.velocity * dt;
        // The body turns about its centre of mass, so the new rotation must be known before the
        // origin is worked back from the centre. With the centre at (0, 5, 0), a local centre of
        // (0, 1, 0) and a half turn about z, the origin lands at (0, 6, 0).
        body.orientation_ = integrateRotation(body.orientation_, state.angularVelocity, dt);
        body.position_ = center - body.orientation_.rotate(body.localCenterOfMass_);
        body.writePose();
    }
}

}  // namespace engine
