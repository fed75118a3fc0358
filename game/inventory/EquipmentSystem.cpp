/*
 * Counts slots from the Inventory on the same object and registers the panel with ConsumeItem.
 */
#include "game/inventory/EquipmentSystem.h"

#include "engine/core/Object.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/Inventory.h"

void EquipmentSystem::getSlotsInTotal() {
    // Without an Inventory the old total stays.
    if (const auto* inventory = object().get<Inventory>())
        slotsInTotal = inventory->width * inventory->height;
}

void EquipmentSystem::onStart() {
    ConsumeItem::eS = this;
}
