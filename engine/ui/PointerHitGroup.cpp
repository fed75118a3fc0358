/*
 * Walks from the object up through its parents and refuses at the first enabled group that is not
 * interactable, so an inner group cannot override an outer one.
 */
#include "engine/ui/PointerHitGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"

namespace engine {

bool PointerHitGroup::interactionAllowed(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            const auto* group = componentCast<PointerHitGroup>(*component);
            if (group && group->enabled() && !group->interactable())
                return false;
        }
    }
    return true;
}

}  // namespace engine
