/*
 * Answers whether a mesh collider may collide on a moving body, which its convex flag alone
 * decides.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

bool MeshCollider::collidesWhileMoving() {
    if (!convex_ && !warnedConcave_) {
        // Set once and not cleared here, so repeated queries don't flood the log.
        warnedConcave_ = true;
        engine().log().warning("PHYSICS", "mesh collider on " + object().name() +
                                              " moves with a dynamic body but is not convex; "
                                              "it is left out of collisions");
    }
    return convex_;
}

}  // namespace engine
