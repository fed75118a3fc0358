#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The items the game's rules name, with their ids and names in assets/ItemDatabase.json.
namespace items {

struct ItemId {
    std::int32_t id;
    std::string_view name;
};

// What the controller's test operation `add` places.
inline constexpr ItemId kBandage{16, "Bandage"};
inline constexpr ItemId kApple{36, "Apple"};
inline constexpr ItemId kCoconut{37, "Coconut"};
inline constexpr ItemId kFiber{38, "Fiber"};
inline constexpr ItemId kLeather{39, "Leather"};
inline constexpr ItemId kMetal{40, "Metal"};
inline constexpr ItemId kRawhide{41, "Rawhide"};
inline constexpr ItemId kRope{42, "Rope"};
inline constexpr ItemId kStone{43, "Stone"};
inline constexpr ItemId kThickclothes{44, "Thickclothes"};
inline constexpr ItemId kWood{45, "Wood"};
inline constexpr ItemId kMeat{46, "Meat"};
inline constexpr ItemId kWoodBoard{47, "WoodBoard"};
inline constexpr ItemId kScrew{48, "Screw"};
inline constexpr ItemId kCookedMeat{49, "CookedMeat"};

inline constexpr std::array<ItemId, 15> kNamed = {{kBandage, kApple, kCoconut, kFiber, kLeather,
                                                   kMetal, kRawhide, kRope, kStone, kThickclothes,
                                                   kWood, kMeat, kWoodBoard, kScrew, kCookedMeat}};

// The id of a named item, or 0 for a name the rules do not know.
constexpr std::int32_t idOf(std::string_view name) {
    for (const ItemId& item : kNamed) {
        if (item.name == name)
            return item.id;
    }
    return 0;
}

// The name of an item the rules name, or "" for an id they do not know.
constexpr std::string_view nameOf(std::int32_t id) {
    for (const ItemId& item : kNamed) {
        if (item.id == id)
            return item.name;
    }
    return {};
}

}  // namespace items
