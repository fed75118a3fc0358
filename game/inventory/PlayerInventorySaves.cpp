/*
 * Schedules a rebuild of the player's two saved lists after an item is consumed, and writes either
 * list on request. The two Save methods pass on the lists as they stand, while the rebuild also
 * passes the main inventory's storage and inventory panels.
 */
#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SaveLists.h"

namespace {

constexpr double kSaveDelaySeconds = 0.5;

}  // namespace

void PlayerInventory::OnConsumeItem(std::shared_ptr<Item> item) {
    // A null item only skips the log line; the delayed save is scheduled either way.
    if (item)
        engine().log().debug(kInventoryLog, "consumed " + item->itemName);
    callLater("PlayerStorageUpdateList", kSaveDelaySeconds, [this] { PlayerStorageUpdateList(); });
}

void PlayerInventory::PlayerStorageUpdateList() {
    if (!mainInventory)
        return;
    SaveLists::saveShownLists(engine(), mainInventory->StoragePannel.get(),
                              mainInventory->InventoryPannel.get(), PlayerStroage, inventStroage);
}

void PlayerInventory::SaveInventoryData() {
    SaveLists::write(engine(), SaveLists::kInventory, inventStroage);
}

void PlayerInventory::SaveStorageData() {
    SaveLists::write(engine(), SaveLists::kStorage, PlayerStroage);
}
