/*
 * Saves the panel's items and restores them. A restore empties the panel, waits, reads the saved
 * list and places it stack by stack, splitting stacks that exceed the item's maximum. Units
 * without a slot are kept in unplacedSaved, and savedItems merges them into the next save so that
 * a full panel does not lose them. The isFetch flag spans the whole restore, from the emptying to
 * the last placed stack.
 */
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/SlotIcons.h"

namespace {

constexpr double kRestoreDelaySeconds = 0.5;

}  // namespace

void Inventory::SaveInventoryData() {
    save_lists::write(engine(), save_lists::kInventory, inventStroage);
}

void Inventory::SaveStorageData() {
    save_lists::write(engine(), save_lists::kStorage, PlayerStroage);
}

void Inventory::ReturnInventoryData() {
    // If nothing could be read, the list keeps its former contents.
    if (auto items = save_lists::read(engine(), save_lists::kInventory, capacity()))
        LoadInventoryList = std::move(*items);
}

void Inventory::ReturnStorageData() {
    auto items = save_lists::read(engine(), save_lists::kStorage, capacity());
    if (!items)
        return;
    LoadStorageList = std::move(*items);
    for (const auto& item : LoadStorageList)
        engine().log().debug(kInventoryLog,
                             "Got: " + item->itemName + " " + std::to_string(item->itemValue));
}

void Inventory::FetchDataBaseStroage() {
    save_lists::ensureLoaded(engine(), inventStroage, save_lists::kInventory);
    deleteAllItems();
    // From here on nothing is saved until the restore has ended, so a producer adding units
    // during the wait cannot replace the saved text with a half-empty inventory.
    isFetch = true;
    callLater("FetchFromdata", kRestoreDelaySeconds, [this] { FetchFromdata(); });
}

// Places one saved stack and returns the units that found no slot. With a maximum of 20, a saved
// 45 becomes 20, 20 and 5; with only two free slots, the last 5 are kept in unplacedSaved and
// returned.
std::int32_t Inventory::placeSavedStack(std::int32_t itemID, std::int32_t value) {
    const auto record = itemDatabase ? itemDatabase->getItemByID(itemID) : nullptr;
    if (!record) {
        // The add logs the unknown id; there is nothing to keep.
        addItemToInventory(itemID, value);
        return 0;
    }
    // At least 1, so the loop below always takes something off the value and ends.
    const std::int32_t full = std::max(record->maxStack, 1);
    if (value <= full) {
        if (addItemToInventory(itemID, value))
            return 0;
    } else {
        while (value > 0 && firstEmptySlot(std::nullopt)) {
            const std::int32_t part = std::min(value, full);
            if (!addItemToInventory(itemID, part))
                break;
            value -= part;
        }
    }
    if (value > 0) {
        record->itemValue = value;
        unplacedSaved.push_back(record);
    }
    return std::max(value, 0);
}

// Searches from the back, so kept units join the last stack of their item: stacks of 20 and 20
// with 5 kept are saved as 20 and 25. An item that is no longer shown gets an entry of its own.
std::vector<std::shared_ptr<Item>> Inventory::savedItems() const {
    auto items = getItemList();
    for (const auto& kept : unplacedSaved) {
        const auto same = std::find_if(items.rbegin(), items.rend(), [&kept](const auto& item) {
            return item->itemID == kept->itemID;
        });
        if (same == items.rend()) {
            items.push_back(std::make_shared<Item>(kept->getCopy()));
            continue;
        }
        // A copy: the icon's own stack keeps its shown amount. The grown stack is split again
        // when it is placed.
        auto grown = std::make_shared<Item>((*same)->getCopy());
        grown->itemValue += kept->itemValue;
        *same = std::move(grown);
    }
    return items;
}

void Inventory::reportUnplaced(std::int32_t units) {
    if (units <= 0)
        return;
    engine().log().warning(kInventoryLog, std::to_string(units) + " saved units of \"" +
                                              object().name() + "\" found no free slot");
    if (auto* controller = engine().findOfType<InventoryHost>(true))
        controller->InventoryFullDialoug();
}

void Inventory::FetchFromdata() {
    ReturnInventoryData();
    std::int32_t unplaced = 0;
    for (const auto& item : LoadInventoryList) {
        // Set again for each stack, so the flag is up at every add, whatever the previous one did
        // to it.
        isFetch = true;
        unplaced += placeSavedStack(item->itemID, item->itemValue);
    }
    isFetch = false;
    // Reported once with the sum, so several stacks without room open one dialog, not one each.
    reportUnplaced(unplaced);
    updateItemList();
    stackableSettings();
}

// Goals are counted from the slots, while the saved list also includes the units that are not
// shown.
void Inventory::updateDataBaseStroage() {
    ItemDataBaseList& list =
        save_lists::ensureLoaded(engine(), inventStroage, save_lists::kInventory);
    stackableSettings();
    for (const engine::Object* slot : slots()) {
        if (auto item = slot_icons::itemIn(*slot))
            countTowardsGoal(*item);
    }
    list.itemList = savedItems();
    SaveInventoryData();
}

void Inventory::PlayerStorageUpdateList() {
    save_lists::saveShownLists(engine(), StoragePannel.get(), InventoryPannel.get(), PlayerStroage,
                               inventStroage);
}
