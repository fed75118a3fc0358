/*
 * Sets only the fields it is given; itemValue, itemWeight, indexItemInList and rarity keep their
 * in-class defaults of 1, 0, 999 and 0.
 */
#include "game/core/ItemFields.h"

#include <utility>

ItemFields::ItemFields(std::string name, std::int32_t id, std::string description,
                       std::int32_t stackLimit, ItemType type, SharedItemAttributes attributes)
    : itemName(std::move(name)),
      itemID(id),
      itemDesc(std::move(description)),
      itemType(type),
      maxStack(stackLimit),
      itemAttributes(attributes ? std::move(attributes) : makeItemAttributes()) {}
