#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/Item.h"

// A list of items, shared by resource path: the item database ("ItemDatabase") and the two save
// lists ("InventoryStorage", "PlayerStorage"). Ids are values stored in the records; the list may
// hold them in any order.
class ItemDataBaseList {
public:
    std::vector<std::shared_ptr<Item>> itemList;

    // A new copy of the first record with this id, or null when none has it.
    std::shared_ptr<Item> getItemByID(std::int32_t id) const;
    // A new copy of the first record whose name matches, letter case ignored, or null.
    std::shared_ptr<Item> getItemByName(std::string_view name) const;
};
