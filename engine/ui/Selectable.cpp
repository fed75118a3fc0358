/*
 * Makes the object the event system's selection on a primary press, provided isInteractable()
 * allows it; any other press leaves the selection as it was.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHitGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && PointerHitGroup::interactionAllowed(object());
}

void Selectable::onPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !isInteractable() || !event.eventSystem)
        return;
    event.eventSystem->setSelected(&object());
}

}  // namespace engine
