/*
 * Fills the terrain with storage boxes once, at start. For each box it first draws a set of items
 * by rarity, then picks a spot, creates the box from its template and gives it new stacks of the
 * drawn items. The members counter, creatingItemsForChest and randomItemNumber hold the progress
 * of the run, so the draw and the placement work on shared state.
 */
#include "game/inventory/RandomChestLootSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/LootDraws.h"
#include "game/inventory/StorageInventory.h"

namespace {

constexpr int kLowestRoll = 1;
constexpr int kHighestRoll = 99;
constexpr float kBoxLift = 2.0f;

}  // namespace

// Repeats two draws, an item index and a rarity roll, until enough items have passed. The same
// item can be drawn more than once and then appears more than once in the result.
std::vector<std::shared_ptr<Item>> RandomChestLootSystem::drawBoxItems() {
    creatingItemsForChest = 0;
    const int wanted = engine().random().range(minItemInChest, maxItemInChest);
    std::vector<std::shared_ptr<Item>> items;
    for (int draw = 0; creatingItemsForChest < wanted; ++draw) {
        // Misses count as draws too, so a database whose rarities hardly ever pass ends the loop
        // here instead of hanging the start of the scene.
        if (draw == kMaxDrawsPerBox) {
            engine().log().warning(kInventoryLog,
                                   "RandomChestLootSystem: the item database offers "
                                   "nothing rare enough to draw; the box keeps " +
                                       std::to_string(items.size()) + " items");
            break;
        }
        const int count = static_cast<int>(inventoryItemList->itemList.size());
        randomItemNumber = engine().random().range(1, count - 1);
        // The upper bound is left out of the range, hence the + 1 that lets 99 come up.
        const int roll = engine().random().range(kLowestRoll, kHighestRoll + 1);
        // With a very short list the drawn number can lie past the end; such a draw is used up
        // without reading the list.
        if (randomItemNumber >= count)
            continue;
        const Item& candidate =
            *inventoryItemList->itemList[static_cast<std::size_t>(randomItemNumber)];
        // A rarity of 30 passes on rolls 1 to 30, so 30 times in 99; 99 or more passes every time
        // and 0 never does.
        if (candidate.rarity >= roll) {
            items.push_back(std::make_shared<Item>(candidate.getCopy()));
            ++creatingItemsForChest;
        }
    }
    return items;
}

void RandomChestLootSystem::onStart() {
    inventoryItemList = engine().resources().loadData<ItemDataBaseList>("ItemDatabase");
    engine::Terrain* terrain = loot_draws::activeTerrain(engine(), "RandomChestLootSystem");
    if (!inventoryItemList || !terrain)
        return;
    while (counter < amountOfChest) {
        ++counter;
        const auto items = drawBoxItems();
        const float x = loot_draws::drawX(engine(), *terrain);
        const float z = loot_draws::drawZ(engine(), *terrain);
        const float h = terrain->sampleHeight(static_cast<int>(x), static_cast<int>(z));
        engine::Object* box = engine().resources().instantiate(storageBox, engine().activeScene());
        auto* storage = box ? box->get<StorageInventory>() : nullptr;
        if (!storage) {
            engine().log().error(kInventoryLog,
                                 "RandomChestLootSystem: the storage box template \"" + storageBox +
                                     "\" gives no storage box");
            return;
        }
        storage->inventory = engine().findByTag("Storage");
        for (const auto& item : items) {
            // The drawn copies only supply IDs. An ID the database does not find is skipped, so a
            // box can hold fewer stacks than were drawn.
            auto fresh = inventoryItemList->getItemByID(item->itemID);
            if (!fresh)
                continue;
            fresh->itemValue = engine().random().range(1, fresh->maxStack);
            storage->storageItems.push_back(std::move(fresh));
        }
        box->transform().setLocalPosition({x, h + kBoxLift, z});
    }
}
