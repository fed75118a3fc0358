#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/Item.h"

// A crafting recipe of the crafting panel: amount[k] units of the item with id ingredients[k]
// make amountOfFinalItem units of finalItem. The panel offers finalItem itself (not a copy) and
// tells recipes apart by that object.
struct Blueprint {
    std::vector<std::int32_t> ingredients;
    std::vector<std::int32_t> amount;
    std::shared_ptr<Item> finalItem;
    std::int32_t amountOfFinalItem = 0;
    float timeToCraft = 0.0f;

    Blueprint() = default;
    Blueprint(std::vector<std::int32_t> ingredientIds, std::int32_t finalAmount,
              std::vector<std::int32_t> amounts, std::shared_ptr<Item> result)
        : ingredients(std::move(ingredientIds)),
          amount(std::move(amounts)),
          finalItem(std::move(result)),
          amountOfFinalItem(finalAmount) {}
};
