#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsStepper.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Terrain.h"

namespace engine {

namespace {

constexpr const char* kWorldObjectName = "PhysicsWorld";
// A slow frame runs at most this many steps; the rest of its time is dropped, so one stall
// cannot snowball into ever longer frames.
constexpr int kMostStepsPerFrame = 4;

}  // namespace

template <class T>
void PhysicsWorld::enlist(std::vector<T*>& list, T& item) {
    item.registryIndex_ = list.size();
    list.push_back(&item);
}

template <class T>
bool PhysicsWorld::delist(std::vector<T*>& list, T& item) {
    const std::size_t at = item.registryIndex_;
    if (at >= list.size() || list[at] != &item)
        return false;
    list[at] = list.back();
    list[at]->registryIndex_ = at;
    list.pop_back();
    item.registryIndex_ = static_cast<std::size_t>(-1);
    return true;
}

PhysicsWorld::PhysicsWorld() : stepper_(std::make_unique<PhysicsStepper>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    Scene& kept = engine.persistentScene();
    // Every collider and animal asks each step, so the signed-in world is taken without a scan;
    // the scan below decides before the world's creation step or between several worlds.
    PhysicsWorld* only = nullptr;
    int candidates = 0;
    for (Component* c : engine.signedIn().of(typeid(PhysicsWorld))) {
        const Object& o = c->object();
        if (&o.scene() == &kept && !o.parent() && !o.destroyRequested()) {
            only = static_cast<PhysicsWorld*>(c);
            ++candidates;
        }
    }
    if (candidates == 1)
        return *only;
    for (std::size_t i = 0; i < kept.rootCount(); ++i) {
        Object* root = kept.root(i);
        if (root->destroyRequested())
            continue;
        if (auto* world = root->get<PhysicsWorld>())
            return *world;
    }
    return kept.createObject(kWorldObjectName).add<PhysicsWorld>();
}

void PhysicsWorld::registerWithEngine() {
    engine().signedIn().add(typeid(PhysicsWorld), *this);
}

void PhysicsWorld::unregisterFromEngine() {
    engine().signedIn().remove(typeid(PhysicsWorld), *this);
}

void PhysicsWorld::onCreate() {
    // Hooks stay for the engine's life, so the hook holds the world by a weak reference.
    engine().addPhaseHook(FramePhase::Input, [world = Ref<PhysicsWorld>(this)] {
        if (PhysicsWorld* w = world.get())
            w->advance();
    });
}

void PhysicsWorld::setFixedStep(float seconds) {
    if (!(seconds > 0)) {
        engine().log().error("PHYSICS",
                             "fixed step must be above 0, keeping " + std::to_string(fixedStep_));
        return;
    }
    fixedStep_ = seconds;
}

void PhysicsWorld::advance() {
    if (!isActiveAndEnabled())
        return;
    unsteppedTime_ += engine().time().deltaTime();
    // A hair of tolerance, so frames as long as the step are not skipped by rounding.
    const double due = fixedStep_ * (1.0 - 1e-4);
    int steps = 0;
    while (unsteppedTime_ >= due && steps < kMostStepsPerFrame) {
        step();
        unsteppedTime_ -= fixedStep_;
        ++steps;
    }
    unsteppedTime_ = std::clamp(unsteppedTime_, 0.0, static_cast<double>(fixedStep_));
}

void PhysicsWorld::step() {
    refreshAttachments();
    stepper_->step(*this);
}

// ---- Registry ----

void PhysicsWorld::addCollider(Collider& collider) {
    enlist(colliders_, collider);
    if (auto* terrain = dynamic_cast<Terrain*>(&collider))
        terrains_.push_back(terrain);
    attachmentsDirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (!delist(colliders_, collider))
        return;
    std::erase(terrains_, &collider);
    collider.attachedBody_.reset();
    stepper_->forget(collider);
}

void PhysicsWorld::addBody(RigidBody& body) {
    enlist(bodies_, body);
    attachmentsDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody& body) {
    if (delist(bodies_, body))
        attachmentsDirty_ = true;
}

void PhysicsWorld::addJoint(HingeJoint& joint) {
    enlist(joints_, joint);
}

void PhysicsWorld::removeJoint(HingeJoint& joint) {
    delist(joints_, joint);
}

void PhysicsWorld::refreshAttachments() {
    if (!attachmentsDirty_)
        return;
    attachmentsDirty_ = false;
    for (Collider* collider : colliders_) {
        collider->attachedBody_.reset();
        for (Object* o = &collider->object(); o; o = o->parent()) {
            auto* body = o->get<RigidBody>();
            if (body && body->isActiveAndEnabled()) {
                collider->attachedBody_ = body;
                break;
            }
        }
    }
}

}  // namespace engine
