/*
 * Adds items to the inventories and passes the main one's stored list to and from the save.
 * UpdateInventoryUser hands over the slot container along with inventStroage, while
 * SaveInventoryData passes the list alone. Reading back only logs what was saved.
 */
#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/SlotIcons.h"

bool GameController::additeminventory(int itemid, int itemvalue) {
    Inventory* main = _inventory.get();
    if (!main) {
        engine().log().warning(kGameplayLog, "no main inventory for item " +
                                                 std::to_string(itemid) + "; nothing added");
        return false;
    }
    // The result matters to callers: the video and spin rewards announce a gain only when this is
    // true.
    return main->addProducedItem(itemid, itemvalue);
}

void GameController::UpdateInventoryUser() {
    save_lists::save(engine(), save_lists::kInventory, inventStroage, slotContainer());
}

void GameController::SaveInventoryData() {
    save_lists::write(engine(), save_lists::kInventory, inventStroage);
}

void GameController::ReturnInventoryData() {
    engine::Engine& e = engine();
    const Inventory* main = _inventory.get();
    // Without a main inventory the list is read with a capacity of 0.
    const auto items = save_lists::read(e, save_lists::kInventory, main ? main->capacity() : 0);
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
        target->addItemToInventory(items::kBandage.id, 1);
}
