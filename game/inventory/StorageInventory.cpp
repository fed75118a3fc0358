/*
 * Each frame a box compares the player's distance with its limit, shows or hides its button and
 * closes the panel once the player is too far. A press flips showStorage and starts a task that
 * either closes at once or waits and then fills the panel from storageItems. Closing runs the
 * other way: the panel's stacks are copied back before its icons are deleted. The wanted state
 * lives in showStorage, so whatever clears it during the wait also cancels the opening.
 */
#include "game/inventory/StorageInventory.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/Tooltip.h"

void StorageInventory::onCreate() {
    engine::Engine& e = engine();
    // Random chests make boxes at any time: the equipment panel finds the open one without a
    // scan of the scene.
    e.signedIn().add(typeid(StorageInventory), *this);
    if (!inputManagerDatabase)
        inputManagerDatabase = e.resources().loadData<InputManager>("InputManager");
    player = e.findByTag("Player");
    if (engine::Object* panel = inventory.get())
        inv = panel->get<Inventory>();
    storageItems.clear();
    // LoadStorageList is read only after ReturnStorageData has run. Without a panel the box starts
    // empty and a warning is logged.
    if (Inventory* panel = inv.get()) {
        panel->ReturnStorageData();
        storageItems = panel->LoadStorageList;
    } else {
        e.log().warning(kInventoryLog, "storage box \"" + object().name() + "\" has no panel");
    }
    if (engine::Object* shown = e.findByTag("Tooltip"))
        tooltip = shown->get<Tooltip>();
}

void StorageInventory::onDestroy() {
    engine().signedIn().remove(typeid(StorageInventory), *this);
}

void StorageInventory::onFrame() {
    engine::Object* who = player.get();
    if (!who)
        return;
    const engine::Vec3 offset = object().transform().position() - who->transform().position();
    const float distance = offset.length();
    // The limit itself still counts as near: with a limit of 3, a distance of 3.0 shows the button
    // and 3.1 hides it. Height counts too, as the offset is taken in all three axes.
    const bool near = distance <= static_cast<float>(distanceToOpenStorage);
    if (engine::Object* button = StorageButton.get(); button && button->activeSelf() != near)
        button->setActive(near);
    if (!near && showStorage) {
        showStorage = false;
        closePanel();
    }
}

void StorageInventory::openstorage() {
    showStorage = !showStorage;
    startTask(OpenInventoryWithTimer(), "OpenInventoryWithTimer");
}

engine::Task StorageInventory::OpenInventoryWithTimer() {
    if (!showStorage) {
        closePanel();
        co_return;
    }
    // Only openings raise the counter. Open, close, open within one wait gives the tasks presses 1
    // and 2; the first wakes with showStorage true but 1 != 2, so only the second fills the panel.
    const std::uint64_t press = ++openingPress_;
    co_await engine::waitSeconds(timeToOpenStorage);
    Inventory* panel = inv.get();
    if (!showStorage || press != openingPress_ || !panel)
        co_return;
    panel->ItemsInInventory.clear();
    panel->object().setActive(true);
    addItemsToInventory();
}

void StorageInventory::closePanel() {
    Inventory* panel = inv.get();
    if (!panel)
        return;
    // A panel that never opened holds none of this box's items. Copying from it when a press is
    // cancelled during the wait would replace storageItems with the wrong list.
    if (panel->object().activeSelf()) {
        storageItems.clear();
        setListofStorage();
        // A use in the panel saves only half a second later; the box keeps what it shows now.
        panel->PlayerStorageUpdateList();
        panel->object().setActive(false);
    }
    // Must come after the copy above, which reads the stacks deleted here.
    panel->deleteAllItems();
}

void StorageInventory::addItemsToInventory() {
    Inventory* panel = inv.get();
    if (!panel)
        return;
    // The flag is shared by all boxes, so it has to be true again on leaving.
    storageflag = false;
    std::int32_t unplaced = 0;
    // Leftovers are summed over all stacks: 2 units from one and 3 from another give a single
    // report of 5.
    for (const auto& item : storageItems)
        unplaced += panel->placeSavedStack(item->itemID, item->itemValue);
    panel->reportUnplaced(unplaced);
    panel->updateItemList();
    panel->stackableSettings();
    storageflag = true;
}

void StorageInventory::setListofStorage() {
    storageItems.clear();
    if (Inventory* panel = inv.get())
        storageItems = panel->savedItems();
}

void StorageInventory::setImportantVariables() {
    if (!itemDatabase)
        itemDatabase = engine().resources().loadData<ItemDataBaseList>("ItemDatabase");
}

void StorageInventory::addItemToStorage(std::int32_t id, std::int32_t value) {
    setImportantVariables();
    auto item = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    Inventory* panel = inv.get();
    // Either failure leaves both the box and the save list untouched. A database that did not load
    // is reported as an unknown id too.
    if (!item || !panel) {
        engine().log().warning(
            kInventoryLog, "item " + std::to_string(id) +
                               " cannot be put in the box: " + (item ? "no panel" : "unknown id"));
        return;
    }
    item->itemValue = value;
    storageItems.push_back(item);
    // The saved list is replaced by the whole box, not extended by the one item.
    save_lists::ensureLoaded(engine(), Playerstorage, save_lists::kStorage).itemList = storageItems;
    for (const auto& stored : storageItems)
        engine().log().debug(kInventoryLog, stored->itemName);
    save_lists::write(engine(), save_lists::kStorage, Playerstorage);
}
