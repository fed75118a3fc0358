#pragma once

#include <string_view>

#include "game/inventory/Inventory.h"
#include "game/inventory/SlotIcons.h"

// How many units of the item the panel's slots hold, over all its stacks.
inline int unitsIn(const Inventory& inventory, std::string_view itemName) {
    int total = 0;
    for (const auto& item : slot_icons::itemsOfSlots(inventory.SlotContainer.get())) {
        if (item->itemName == itemName)
            total += item->itemValue;
    }
    return total;
}
