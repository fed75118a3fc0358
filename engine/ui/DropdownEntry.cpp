#include "engine/ui/DropdownEntry.h"

#include "engine/ui/Dropdown.h"

namespace engine {

// Passes a primary click on as this entry's index, unless the owning drop-down is gone.
void DropdownEntry::onPointerClick(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !isInteractable())
        return;
    if (Dropdown* owner = owner_.get())
        owner->choose(index_);
}

}  // namespace engine
