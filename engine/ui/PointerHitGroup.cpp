#include "engine/ui/PointerHitGroup.h"

#include "engine/core/Object.h"

namespace engine {

bool PointerHitGroup::interactionAllowed(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            const auto* group = dynamic_cast<const PointerHitGroup*>(component.get());
            if (group && group->enabled() && !group->interactable())
                return false;
        }
    }
    return true;
}

}  // namespace engine
