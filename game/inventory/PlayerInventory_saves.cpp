/*
 * Gets the inventory and storage lists saved after an item is consumed or when asked. Consumption
 * leads to a delayed rebuild of the lists from the panels' slots; the two Save methods write the
 * lists as they stand, without reading a slot.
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
    if (item)
        engine().log().debug(kInventoryLog, "consumed " + item->itemName);
    callLater("PlayerStorageUpdateList", kSaveDelaySeconds, [this] { PlayerStorageUpdateList(); });
}

void PlayerInventory::PlayerStorageUpdateList() {
    // Tested here because the delayed call runs half a second after the item was consumed.
    if (!mainInventory)
        return;
    save_lists::saveShownLists(engine(), mainInventory->StoragePannel.get(),
                               mainInventory->InventoryPannel.get(), PlayerStroage, inventStroage);
}

void PlayerInventory::SaveInventoryData() {
    save_lists::write(engine(), save_lists::kInventory, inventStroage);
}

void PlayerInventory::SaveStorageData() {
    save_lists::write(engine(), save_lists::kStorage, PlayerStroage);
}
