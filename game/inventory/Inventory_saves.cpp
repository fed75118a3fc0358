#include <string>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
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

void Inventory::FetchFromdata() {
    ReturnInventoryData();
    for (const auto& item : LoadInventoryList) {
        // Stacks beyond the last slot are dropped; unknown ids are skipped (logged).
        if (!firstEmptySlot(std::nullopt))
            break;
        isFetch = true;
        addItemToInventory(item->itemID, item->itemValue);
    }
    isFetch = false;
    updateItemList();
    stackableSettings();
}

void Inventory::updateDataBaseStroage() {
    ItemDataBaseList& list =
        save_lists::ensureLoaded(engine(), inventStroage, save_lists::kInventory);
    list.itemList.clear();
    stackableSettings();
    for (const engine::Object* slot : slots()) {
        if (auto item = slot_icons::itemIn(*slot)) {
            list.itemList.push_back(item);
            countTowardsGoal(*item);
        }
    }
    SaveInventoryData();
}

void Inventory::PlayerStorageUpdateList() {
    save_lists::saveShownLists(engine(), StoragePannel.get(), InventoryPannel.get(), PlayerStroage,
                               inventStroage);
}
