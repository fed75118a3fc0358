#include "game/inventory/SaveLists.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/SlotIcons.h"

namespace SaveLists {

ItemDataBaseList& ensureLoaded(engine::Engine& engine, std::shared_ptr<ItemDataBaseList>& field,
                               const SavedList& list) {
    if (!field)
        field = engine.resources().loadData<ItemDataBaseList>(list.path);
    // A missing asset still gives a list to work on, so a save never reads a null.
    if (!field) {
        engine.log().error(kInventoryLog,
                           "no save list \"" + std::string(list.path) + "\"; an empty one is used");
        field = std::make_shared<ItemDataBaseList>();
    }
    return *field;
}

void refill(ItemDataBaseList& list, const engine::Object* container) {
    list.itemList = SlotIcons::itemsOfSlots(container);
}

bool restoreRunning(const engine::Engine& engine) {
    for (const Inventory* panel : engine.findAllOfType<Inventory>(true)) {
        if (panel->isFetch)
            return true;
    }
    return false;
}

bool write(engine::Engine& engine, const SavedList& list,
           std::shared_ptr<ItemDataBaseList>& field) {
    const ItemDataBaseList& items = ensureLoaded(engine, field, list);
    if (list.key.name == kInventory.key.name && restoreRunning(engine)) {
        engine.log().debug(kInventoryLog, "inventory restore running; not saved");
        return false;
    }
    SavedKeys::write(engine.prefs(), list.key, JsonHelper::ToJson(items.itemList));
    engine.prefs().save();
    return true;
}

bool save(engine::Engine& engine, const SavedList& list, std::shared_ptr<ItemDataBaseList>& field,
          const engine::Object* container) {
    refill(ensureLoaded(engine, field, list), container);
    return write(engine, list, field);
}

std::optional<std::vector<std::shared_ptr<Item>>> read(engine::Engine& engine,
                                                       const SavedList& list) {
    if (!SavedKeys::has(engine.prefs(), list.key))
        return std::nullopt;
    auto items = JsonHelper::FromJson(SavedKeys::read(engine.prefs(), list.key), engine.log());
    return items ? std::move(*items) : std::vector<std::shared_ptr<Item>>{};
}

void saveShownLists(engine::Engine& engine, engine::Object* storagePanel,
                    engine::Object* inventoryPanel, std::shared_ptr<ItemDataBaseList>& storage,
                    std::shared_ptr<ItemDataBaseList>& inventory) {
    ensureLoaded(engine, storage, kStorage);
    ensureLoaded(engine, inventory, kInventory);
    if (storagePanel && storagePanel->activeInHierarchy()) {
        engine.log().debug(kInventoryLog, "Update Storage Data");
        save(engine, kStorage, storage, storagePanel->child(1));
    }
    if (inventoryPanel)
        save(engine, kInventory, inventory, inventoryPanel->child(1));
}

}  // namespace SaveLists
