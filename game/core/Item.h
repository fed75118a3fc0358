#pragma once

#include <memory>
#include <string>

#include "engine/core/Sprite.h"
#include "game/core/ItemFields.h"

// Everything the player can hold. Items in inventories are copies of the item database's records
// (getCopy), held by shared pointer: panels, icons and save lists point at the very same item.
class Item : public ItemFields {
public:
    // The picture of the item's icon and tooltip; itemIconPath is the sprite's resource path, kept
    // so the picture can be looked up again.
    std::shared_ptr<const engine::Sprite> itemIcon;
    std::string itemIconPath;
    // Resource path of the object template made when the item lies in the world; empty: none.
    std::string itemModel;

    Item() = default;
    // itemAttributes becomes the given list itself, not a copy. itemIconPath stays empty: a
    // sprite alone does not say which path it was loaded from.
    Item(std::string name, std::int32_t id, std::string description,
         std::shared_ptr<const engine::Sprite> icon, std::string model, std::int32_t maxStack,
         ItemType type, SharedItemAttributes attributes);

    // A field-by-field copy that shares this item's attribute list.
    Item getCopy() const { return *this; }
};
