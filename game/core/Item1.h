#pragma once

#include <memory>
#include <string>

#include "engine/core/Sprite.h"
#include "game/core/ItemFields.h"

// An item record without icon and world model, kept for the content tools.
class Item1 : public ItemFields {
public:
    Item1() = default;
    // The icon and model are accepted for symmetry with Item and dropped.
    Item1(std::string name, std::int32_t id, std::string description,
          std::shared_ptr<const engine::Sprite> icon, std::string model, std::int32_t maxStack,
          ItemType type, SharedItemAttributes attributes);

    // A field-by-field copy that shares this item's attribute list.
    Item1 getCopy() const { return *this; }
};
