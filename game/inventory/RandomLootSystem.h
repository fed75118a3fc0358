#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "game/core/ItemDataBaseList.h"

// Scatters random database items with a world model over the terrain once the gameplay scene
// starts, each as a PickUpItem.
class RandomLootSystem : public engine::Behaviour {
public:
    // Draws per item before the spawner gives up on a database with nothing drawable.
    static constexpr int kMaxDrawsPerItem = 100;

    std::int32_t amountOfLoot = 10;
    // Items placed so far.
    std::int32_t counter = 0;
    inline static engine::ClassValue<std::shared_ptr<ItemDataBaseList>> inventoryItemList;

protected:
    void onStart() override;
};
