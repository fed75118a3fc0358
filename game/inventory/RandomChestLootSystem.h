#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "game/core/ItemDataBaseList.h"

// Scatters storage boxes filled with random items over the terrain once the gameplay scene
// starts. An item goes into a box when its rarity is at least a roll from 1 to 99.
class RandomChestLootSystem : public engine::Behaviour {
public:
    // Draws per box before it is placed with what it has.
    static constexpr int kMaxDrawsPerBox = 1000;

    std::int32_t amountOfChest = 10;
    std::int32_t minItemInChest = 2;
    std::int32_t maxItemInChest = 10;
    // Template path of a storage box carrying StorageInventory.
    std::string storageBox;
    std::int32_t counter = 0, creatingItemsForChest = 0, randomItemNumber = 0;
    inline static engine::ClassValue<std::shared_ptr<ItemDataBaseList>> inventoryItemList;

protected:
    void onStart() override;

private:
    // The items of one box, drawn by rarity.
    std::vector<std::shared_ptr<Item>> drawBoxItems();
};
