#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

// The base of every collider. A collider takes part in physics (steps, triggers and queries)
// only while it is active and enabled: it joins its engine's world on enable and leaves it on
// disable. One without a rigid body above it is static; a trigger never pushes anything and only
// reports what enters it.
class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { trigger_ = trigger; }
    // Offset of the shape from the object's origin, in the object's own space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) {
        center_ = center;
        reshaped();
    }

    // The rigid body this collider moves with: the nearest enabled one on its object or a
    // parent, found again whenever bodies come or go. Empty for a static collider.
    RigidBody* attachedBody() const { return attachedBody_.get(); }

    // The shape where the object's transform puts it now.
    virtual WorldShape worldShape() const = 0;
    // worldShape() and its bounds, kept until the object or one above it moves or a value the
    // shape is made of changes: most colliders stand still.
    // Inline: every query and step asks every collider.
    const WorldShape& placedShape() const {
        if (object().transform().placement() != placedAt_)
            place();
        return placed_;
    }
    const Aabb& placedBounds() const {
        placedShape();
        return placedBounds_;
    }
    // False for a collider that must not push while it moves with a dynamic body.
    virtual bool collidesWhileMoving() { return true; }

protected:
    // A value the shape is made of changed.
    void reshaped() { placedAt_ = 0; }
    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;

    void place() const;

    bool trigger_ = false;
    Vec3 center_{};
    // The transform's placement the kept shape was made at; 0 for none.
    mutable std::uint64_t placedAt_ = 0;
    mutable WorldShape placed_;
    mutable Aabb placedBounds_;
    Ref<RigidBody> attachedBody_;
    Ref<PhysicsWorld> world_;
    // Position in the world's list while registered.
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

// An object's scale in the world: the product of its and its parents' local scales.
Vec3 worldScale(const Object& object);

// The largest absolute component, how far a round shape's radius grows under a scale.
float largestAbsolute(Vec3 v);

// A box of the given size (in the object's space) around a centre offset, placed by the
// object's transform.
WorldShape boxShapeOn(const Object& object, Vec3 center, Vec3 size);

}  // namespace engine
