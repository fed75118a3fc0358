#include "game/inventory/SplitItem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryKeys.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SlotIcons.h"

void SplitItem::onStart() {
    inputManagerDatabase = engine().resources().loadData<InputManager>("InputManager");
}

void SplitItem::onFrame() {
    if (!inputManagerDatabase)
        return;
    if (InventoryKeys::wentDown(engine(), inputManagerDatabase->SplitItem))
        pressingButtonToSplit = true;
    if (InventoryKeys::wentUp(engine(), inputManagerDatabase->SplitItem))
        pressingButtonToSplit = false;
}

void SplitItem::onPointerDown(const engine::PointerEvent& event) {
    inv = ItemIcons::inventoryOf(object());
    const engine::Object* panel = ItemIcons::panelOf(object());
    if (!inv || (panel && panel->get<Hotbar>()) || event.button != engine::PointerButton::Primary ||
        !pressingButtonToSplit || !inv->stackable)
        return;
    // No free slot for the second half.
    if (inv->ItemsInInventory.size() >=
        static_cast<std::size_t>(std::max(inv->width * inv->height, 0)))
        return;
    auto item = SlotIcons::itemOf(&object());
    if (!item || item->itemValue <= 1)
        return;
    const std::int32_t whole = item->itemValue;
    item->itemValue = whole / 2;
    if (!inv->addItemToInventory(item->itemID, whole - item->itemValue)) {
        // No slot after all (the item list was out of date): the stack stays whole.
        item->itemValue = whole;
        inv->updateItemList();
        return;
    }
    inv->stackableSettings();
    if (engine::Object* twin = ItemIcons::twinOf(object())) {
        if (auto twinItem = SlotIcons::itemOf(twin))
            twinItem->itemValue = item->itemValue;
        if (Inventory* twinPanel = ItemIcons::inventoryOf(*twin))
            twinPanel->stackableSettings();
    }
    inv->updateItemList();
    // The storage panel's adds save nothing of their own.
    inv->PlayerStorageUpdateList();
}
