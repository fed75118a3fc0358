#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/core/Item.h"

// Dragging an icon between slots and panels and dropping it into the world (the pointer rules
// are added with the item interaction).
class DragItem : public engine::Behaviour {
public:
    // The item of the icon pressed last, in any panel; the item action buttons act on it.
    inline static std::shared_ptr<Item> temp;

    static void resetClassValues() { temp.reset(); }
};
