#pragma once

#include "engine/core/Component.h"

namespace engine {

class Object;

// Settings for an object and everything below it: whether its widgets catch the pointer at all
// (a dragged icon turns this off so the drop finds what lies beneath) and whether its buttons,
// sliders and lists react. A disabled group has no effect.
class PointerHitGroup final : public Component {
public:
    bool blocksPointerHits() const { return blocksPointerHits_; }
    void setBlocksPointerHits(bool blocks) { blocksPointerHits_ = blocks; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // False when a group on the object or an ancestor turns interaction off.
    static bool interactionAllowed(const Object& object);

private:
    bool blocksPointerHits_ = true;
    bool interactable_ = true;
};

}  // namespace engine
