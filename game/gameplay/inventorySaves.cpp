/*
 * Moves items between the controller, the main inventory and the saved item list.
 * UpdateInventoryUser collects the items from the slots into the list and hands over to
 * SaveInventoryData, which writes it to the preferences unless a restore is running. Adding an
 * item here does not save by itself.
 */
#include "engine/core/Engine.h"
#include "game/core/ItemDataBaseList.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/SlotIcons.h"

bool GameController::additeminventory(int itemid, int itemvalue) {
    Inventory* main = _inventory.get();
    if (!main) {
        engine().log().warning(kGameplayLog, "no main inventory for item " +
                                                 std::to_string(itemid) + "; nothing added");
        return false;
    }
    return main->addProducedItem(itemid, itemvalue);
}

void GameController::UpdateInventoryUser() {
    // Loaded on first need and kept; SaveInventoryData does nothing until this has succeeded.
    if (!inventStroage)
        inventStroage = engine().resources().loadData<ItemDataBaseList>("InventoryStorage");
    if (!inventStroage) {
        engine().log().error(kGameplayLog, "no save list \"InventoryStorage\"; nothing saved");
        return;
    }
    // The list is replaced, not merged, so an item no longer in a slot drops out of the save. This
    // happens even when the write below is then skipped.
    inventStroage->itemList = SlotIcons::itemsOfSlots(slotContainer());
    SaveInventoryData();
}

void GameController::SaveInventoryData() {
    if (!inventStroage)
        return;
    // While the main inventory is still restoring, its slots hold only part of the saved list.
    if (const Inventory* main = _inventory.get(); main && main->isFetch) {
        engine().log().debug(kGameplayLog, "inventory still restoring; not saved");
        return;
    }
    SaveLists::write(engine(), SavedKeys::DataInventory, *inventStroage);
}

// Only logs the saved items; it puts nothing back into the slots.
void GameController::ReturnInventoryData() {
    engine::Engine& e = engine();
    const auto items =
        JsonHelper::FromJson(SavedKeys::read(e.prefs(), SavedKeys::DataInventory), e.log());
    if (!items)
        return;
    for (const auto& item : *items)
        e.log().debug(kGameplayLog, "Got: " + item->itemDesc);
}

void GameController::add() {
    Inventory* target = addit.get();
    if (!target)
        return;
    for (int i = 0; i < 3; ++i)
        target->addItemToInventory(16, 1);
}
