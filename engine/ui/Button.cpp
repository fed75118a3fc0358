/*
 * Runs the click handlers for primary clicks, but only while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (isInteractable())
        onClick_.raise();
}

void Button::onPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary)
        click();
}

}  // namespace engine
