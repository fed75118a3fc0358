/*
 * Passes the common fields to ItemFields and moves the icon and model path into the item, without
 * checking either for emptiness.
 */
#include "game/core/Item.h"

#include <utility>

Item::Item(std::string name, std::int32_t id, std::string description,
           std::shared_ptr<const engine::Sprite> icon, std::string model, std::int32_t maxStack,
           ItemType type, SharedItemAttributes attributes)
    : ItemFields(std::move(name), id, std::move(description), maxStack, type,
                 std::move(attributes)),
      itemIcon(std::move(icon)),
      itemModel(std::move(model)) {}
