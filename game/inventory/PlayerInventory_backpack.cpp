#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/WorldItems.h"

// The events are raised in the middle of a move: the icons involved may still sit in slots a
// smaller grid destroys at once, under the very handler that raised the event. So the resize
// waits until that handler is done (a delayed call keeps the events' order).

void PlayerInventory::OnBackpack(std::shared_ptr<Item> item) {
    if (!item || item->itemType != ItemType::Backpack)
        return;
    callLater("OnBackpack", 0, [this, item] {
        if (!mainInventory)
            return;
        for (const ItemAttribute& attribute : *item->itemAttributes) {
            mainInventory->sortItems();
            if (attribute.attributeName == "Slots")
                changeInventorySize(attribute.attributeValue);
        }
    });
}

void PlayerInventory::UnEquipBackpack(std::shared_ptr<Item> item) {
    if (item && item->itemType == ItemType::Backpack)
        callLater("UnEquipBackpack", 0, [this] { changeInventorySize(normalSize); });
}

void PlayerInventory::changeInventorySize(std::int32_t size) {
    const auto grid = backpackSizeFor(size);
    // Checked first: dropping for a size that is then not applied would double the items.
    if (!grid) {
        engine().log().warning(kInventoryLog, "no backpack size " + std::to_string(size) +
                                                  "; the main inventory keeps its size");
        return;
    }
    if (!mainInventory)
        return;
    dropTheRestItems(size);
    mainInventory->width = grid->width;
    mainInventory->height = grid->height;
    mainInventory->updateSlotAmount();
    mainInventory->adjustInventorySize();
    // What the resize dropped into the world has left the saved inventory too.
    save_lists::save(engine(), save_lists::kInventory, inventStroage,
                     mainInventory->SlotContainer.get());
}

void PlayerInventory::dropTheRestItems(std::int32_t size) {
    if (!mainInventory || size < 0)
        return;
    // Exactly the stacks the slot rebuild will have no room for: with gaps in the inventory, a
    // stack beyond the new size moves into a gap, so list positions would name the wrong ones.
    mainInventory->updateItemList();
    for (const auto& item : mainInventory->itemsWithoutRoom(static_cast<std::size_t>(size)))
        world_items::dropBesidePlayer(engine(), item);
}
