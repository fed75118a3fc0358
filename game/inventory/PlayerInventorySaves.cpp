#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SaveLists.h"

namespace {

constexpr double kSaveDelaySeconds = 0.5;

}  // namespace

void PlayerInventory::OnConsumeItem(std::shared_ptr<Item> item) {
    if (item)
        engine().log().debug(kInventoryLog, "consumed " + item->itemName);
    callLater("PlayerStorageUpdateList", kSaveDelaySeconds, [this] { PlayerStorageUpdateList(); });
}

void PlayerInventory::PlayerStorageUpdateList() {
    ItemDataBaseList& storage = SaveLists::ensureLoaded(engine(), PlayerStroage, "PlayerStorage");
    ItemDataBaseList& saved = SaveLists::ensureLoaded(engine(), inventStroage, "InventoryStorage");
    if (!mainInventory)
        return;
    engine::Object* storagePanel = mainInventory->StoragePannel.get();
    if (storagePanel && storagePanel->activeSelf()) {
        SaveLists::refill(storage, storagePanel->child(1));
        engine().log().debug(kInventoryLog,
                             "storage items: " + std::to_string(storage.itemList.size()));
        SaveStorageData();
    }
    engine::Object* inventoryPanel = mainInventory->InventoryPannel.get();
    if (inventoryPanel && inventoryPanel->activeSelf()) {
        SaveLists::refill(saved, inventoryPanel->child(1));
        engine().log().debug(kInventoryLog,
                             "inventory items: " + std::to_string(saved.itemList.size()));
        SaveInventoryData();
    }
}

void PlayerInventory::SaveInventoryData() {
    SaveLists::write(engine(), SavedKeys::DataInventory,
                     SaveLists::ensureLoaded(engine(), inventStroage, "InventoryStorage"));
}

void PlayerInventory::SaveStorageData() {
    SaveLists::write(engine(), SavedKeys::DataStorage,
                     SaveLists::ensureLoaded(engine(), PlayerStroage, "PlayerStorage"));
}
