/*
 * Places loose items on the terrain once, at start. Each round draws an item and a position until
 * an item's world model can be created, then attaches a PickUpItem holding a copy of that item.
 * The first round that finds no model ends the whole run.
 */
#include "game/inventory/RandomLootSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/LootDraws.h"
#include "game/inventory/PickUpItem.h"

void RandomLootSystem::onStart() {
    inventoryItemList = engine().resources().loadData<ItemDataBaseList>("ItemDatabase");
    engine::Terrain* terrain = loot_draws::activeTerrain(engine(), "RandomLootSystem");
    if (!inventoryItemList || !terrain)
        return;
    while (counter < amountOfLoot) {
        ++counter;
        std::shared_ptr<Item> drawn;
        engine::Object* model = nullptr;
        float x = 0, z = 0;
        // Item and position are drawn anew on each try; a model is only created from a non-null
        // item, so drawn is valid wherever model is.
        for (int draw = 0; draw < kMaxDrawsPerItem && !model; ++draw) {
            drawn = loot_draws::drawItem(engine(), *inventoryItemList);
            x = loot_draws::drawX(engine(), *terrain);
            z = loot_draws::drawZ(engine(), *terrain);
            if (drawn && !drawn->itemModel.empty())
                model = engine().resources().instantiate(drawn->itemModel, engine().activeScene());
        }
        if (!model) {
            // Takes back the count made at the top of the round, as counter stands for items
            // placed.
            --counter;
            engine().log().warning(kInventoryLog,
                                   "RandomLootSystem: the item database offers no "
                                   "item with a world model; no more loot placed");
            return;
        }
        model->add<PickUpItem>().item = std::make_shared<Item>(drawn->getCopy());
        model->transform().setLocalPosition({x, 0, z});
    }
}
