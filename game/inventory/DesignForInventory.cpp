/*
 * Collects a panel's restyling references once at the start, from fixed child positions: the title
 * is child 0 and the slots lie under child 1. A part that is absent leaves its reference empty.
 */
#include "game/inventory/DesignForInventory.h"

#include "engine/core/Object.h"
#include "game/inventory/SlotIcons.h"

void DesignForInventory::onStart() {
    if (engine::Object* title = object().child(0))
        inventoryTitle = title->get<engine::Text>();
    backgroundInventory = object().get<engine::Image>();
    engine::Object* container = object().child(1);
    if (engine::Object* firstSlot = container ? container->child(0) : nullptr)
        backgroundSlot = firstSlot->get<engine::Image>();
    amountSlot = getTextAmountOfItem();
}

engine::Text* DesignForInventory::getTextAmountOfItem() const {
    engine::Object* container = object().child(1);
    if (!container)
        return nullptr;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        if (engine::Object* icon = slot_icons::iconIn(*container->child(i))) {
            engine::Object* label = icon->child(1);
            // The first icon found decides: if it has no label the result is null, and later slots
            // are not tried.
            return label ? label->get<engine::Text>() : nullptr;
        }
    }
    return nullptr;
}
