#pragma once

#include <cstdint>
#include <string>

#include "game/core/ItemAttribute.h"
#include "game/core/ItemType.h"

// The fields Item and Item1 have in common, with their defaults. Copying copies every field but
// shares the attribute list.
struct ItemFields {
    // indexItemInList of an item that no panel's item list holds yet.
    static constexpr std::int32_t kNotInList = 999;

    std::string itemName;
    std::int32_t itemID = 0;
    std::string itemDesc;
    // The amount: in an inventory, the units in the stack.
    std::int32_t itemValue = 1;
    ItemType itemType = ItemType::None;
    float itemWeight = 0.0f;
    // Most units one stack may hold; 1 or less: the item does not stack.
    std::int32_t maxStack = 1;
    std::int32_t indexItemInList = kNotInList;
    // Chest loot takes the item only when this is at least a roll from 1 to 99.
    std::int32_t rarity = 0;
    SharedItemAttributes itemAttributes = makeItemAttributes();

protected:
    ItemFields() = default;
    // A null attribute list becomes a new empty one, so the list is always there to read.
    ItemFields(std::string name, std::int32_t id, std::string description, std::int32_t stackLimit,
               ItemType type, SharedItemAttributes attributes);
};
