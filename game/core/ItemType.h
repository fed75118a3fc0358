#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kind of an item. Stored and saved as its number, so the values never change.
enum class ItemType : std::int32_t {
    None = 0,
    Weapon = 1,
    Consumable = 2,
    Quest = 3,
    Head = 4,
    Shoe = 5,
    Chest = 6,
    Trouser = 7,
    Earrings = 8,
    Necklace = 9,
    Ring = 10,
    Hands = 11,
    Blueprint = 12,
    Backpack = 13,
    Ammo = 14,
    KitGrenade = 15,
    KitWeapon = 16,
    KitAmmo = 17,
};

// Names by value, as the item database writes the kinds.
inline constexpr std::array<std::string_view, 18> kItemTypeNames = {
    "None",      "Weapon",   "Consumable", "Quest",      "Head",      "Shoe",
    "Chest",     "Trouser",  "Earrings",   "Necklace",   "Ring",      "Hands",
    "Blueprint", "Backpack", "Ammo",       "KitGrenade", "KitWeapon", "KitAmmo",
};
static_assert(kItemTypeNames.size() == static_cast<std::size_t>(ItemType::KitAmmo) + 1);

// The kind with this number, or nothing for a number no kind has.
constexpr std::optional<ItemType> itemTypeFromValue(std::int64_t value) {
    if (value < 0 || value >= static_cast<std::int64_t>(kItemTypeNames.size()))
        return std::nullopt;
    return static_cast<ItemType>(value);
}

// The kind with this name (exact letter case), or nothing.
constexpr std::optional<ItemType> itemTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kItemTypeNames.size(); ++i) {
        if (kItemTypeNames[i] == name)
            return static_cast<ItemType>(i);
    }
    return std::nullopt;
}
