// What the rules that consume (crafting, eating, deleting, the stations) ask of a panel: how many
// units of an item it holds, and taking them. A hotbar stack lives in the main inventory as its
// twin, so the twin counts for it and the two lose their units together.

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SlotIcons.h"

std::int32_t Inventory::unitsOf(std::string_view itemName) const {
    std::int32_t units = 0;
    for (const auto& item : getItemList()) {
        if (item->itemName == itemName)
            units += item->itemValue;
    }
    return units;
}

std::int32_t Inventory::takeUnits(std::string_view itemName, std::int32_t amount) {
    std::int32_t need = amount;
    for (const engine::Object* slot : slots()) {
        if (need <= 0)
            break;
        engine::Object* icon = slot_icons::iconIn(*slot);
        const auto item = slot_icons::itemOf(icon);
        if (!item || item->itemName != itemName)
            continue;
        engine::Object* twin = item_icons::twinOf(*icon);
        Inventory* twinPanel = twin ? item_icons::inventoryOf(*twin) : nullptr;
        if (item->itemValue <= need) {
            need -= item->itemValue;
            item_icons::destroyTwin(*icon);
            engine().destroy(*icon);
        } else {
            item->itemValue -= need;
            need = 0;
            if (auto twinItem = slot_icons::itemOf(twin))
                twinItem->itemValue = item->itemValue;
        }
        if (twinPanel) {
            twinPanel->updateItemList();
            twinPanel->stackableSettings();
        }
    }
    updateItemList();
    return amount - need;
}
