#include <string>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/JsonHelper.h"
#include "game/inventory/SlotIcons.h"

namespace {

constexpr double kRestoreDelaySeconds = 0.5;

// The list saved under `key`, or nothing when the key is absent. A damaged text gives an empty
// list (and a logged error) and stays stored until the next real save replaces it.
std::optional<std::vector<std::shared_ptr<Item>>> readSaved(engine::Engine& engine,
                                                            const SavedKeys::StringKey& key) {
    if (!SavedKeys::has(engine.prefs(), key))
        return std::nullopt;
    auto items = JsonHelper::FromJson(SavedKeys::read(engine.prefs(), key), engine.log());
    return items ? std::move(*items) : std::vector<std::shared_ptr<Item>>{};
}

void save(engine::Engine& engine, const SavedKeys::StringKey& key, const ItemDataBaseList& list) {
    SavedKeys::write(engine.prefs(), key, JsonHelper::ToJson(list.itemList));
    engine.prefs().save();
}

}  // namespace

void Inventory::SaveInventoryData() {
    // The text being restored must stay as it is until the restore has put it back.
    if (isFetch) {
        engine().log().debug(kInventoryLog, "inventory restore running; not saved");
        return;
    }
    save(engine(), SavedKeys::DataInventory, ensureLoaded(inventStroage, "InventoryStorage"));
}

void Inventory::SaveStorageData() {
    save(engine(), SavedKeys::DataStorage, ensureLoaded(PlayerStroage, "PlayerStorage"));
}

void Inventory::ReturnInventoryData() {
    if (auto items = readSaved(engine(), SavedKeys::DataInventory))
        LoadInventoryList = std::move(*items);
}

void Inventory::ReturnStorageData() {
    auto items = readSaved(engine(), SavedKeys::DataStorage);
    if (!items)
        return;
    LoadStorageList = std::move(*items);
    for (const auto& item : LoadStorageList)
        engine().log().debug(kInventoryLog,
                             "Got: " + item->itemName + " " + std::to_string(item->itemValue));
}

void Inventory::FetchDataBaseStroage() {
    ensureLoaded(inventStroage, "InventoryStorage");
    deleteAllItems();
    // From here on nothing is saved until the restore has ended, so a producer adding units
    // during the wait cannot replace the saved text with a half-empty inventory.
    isFetch = true;
    callLater("FetchFromdata", kRestoreDelaySeconds, [this] { FetchFromdata(); });
}

void Inventory::FetchFromdata() {
    ReturnInventoryData();
    for (const auto& item : LoadInventoryList) {
        isFetch = true;
        // Unknown ids are skipped (logged) and stacks beyond the last slot are dropped.
        addItemToInventory(item->itemID, item->itemValue);
    }
    isFetch = false;
    updateItemList();
    stackableSettings();
}

void Inventory::updateDataBaseStroage() {
    ItemDataBaseList& list = ensureLoaded(inventStroage, "InventoryStorage");
    list.itemList.clear();
    stackableSettings();
    for (const engine::Object* slot : slots()) {
        if (auto item = SlotIcons::itemIn(*slot)) {
            list.itemList.push_back(item);
            countTowardsGoal(*item);
        }
    }
    SaveInventoryData();
}

void Inventory::PlayerStorageUpdateList() {
    ItemDataBaseList& storage = ensureLoaded(PlayerStroage, "PlayerStorage");
    ItemDataBaseList& inventory = ensureLoaded(inventStroage, "InventoryStorage");
    if (engine::Object* panel = StoragePannel.get(); panel && panel->activeInHierarchy()) {
        engine().log().debug(kInventoryLog, "Update Storage Data");
        storage.itemList = SlotIcons::itemsOfSlots(panel->child(1));
        SaveStorageData();
    }
    if (engine::Object* panel = InventoryPannel.get(); panel && panel->activeInHierarchy()) {
        inventory.itemList = SlotIcons::itemsOfSlots(panel->child(1));
        SaveInventoryData();
    }
}
