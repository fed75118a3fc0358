#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The drop rules of an item icon: what a drop does, by the kind of the target panel and the
// facts of the drop. Each table is tested from the top; the first row whose conditions all hold
// applies.

// What a row asks of one fact.
enum class Need : std::uint8_t { Any, Yes, No };

// The facts of one drop, worked out by DragItem from the icon, the target and the panels.
struct DropFacts {
    // The target or its parent or grandparent is the crafting result slot.
    bool resultSlot = false;
    // The target is part of an item icon.
    bool occupied = false;
    // Same name, both stacks below their limits, and the recorded panel allows stacking.
    bool bothOpenStacking = false;
    bool sameName = false;
    // Same name, and the two amounts together fit the dragged item's limit.
    bool fits = false;
    // The dragged and the target item are one object.
    bool sameObject = false;
    // Same name, and the two amounts together leave a remainder over the dragged item's limit.
    bool restAbove0 = false;
    // The icon comes from the equipment panel.
    bool sourceEquipment = false;
    bool sameType = false;
    // The target is a slot or an item picture.
    bool slotLike = false;
    // The equipment slot at the target's place accepts the dragged item's type.
    bool slotTypeMatches = false;
};

// What a row does with the two icons. The twins of the hotbar are not part of the effect: after
// every drop the icons involved settle their twins (item_icons::settleTwin), so a hotbar stack
// always has exactly one twin showing its amount.
enum class DropEffect : std::uint8_t {
    // The icon returns to its old slot.
    Back,
    // The target stack takes the dragged amount.
    Merge,
    // The dragged item becomes a full stack, the target the rest; they swap.
    FullToTarget,
    // The target item becomes a full stack, the dragged one the rest; they swap.
    RestToTarget,
    // Swap out of the equipment panel: unequip the dragged item, then equip the target item.
    SwapUnequipThenEquip,
    // Swap out of the equipment panel: equip the target item, then unequip the dragged item.
    SwapEquipThenUnequip,
    Swap,
    // Swap inside or into the equipment panel, with the equip events.
    EquipmentSwap,
    // Into an empty slot, with the transfer between main inventory and storage box.
    PlaceStorage,
    // Into an empty slot; unequips an item leaving the equipment panel.
    Place,
    // Into an empty equipment slot, equipping the item when it comes from another panel.
    PlaceEquip,
};

struct DropRow {
    std::string_view row;
    Need resultSlot = Need::Any, occupied = Need::Any, bothOpenStacking = Need::Any,
         sameName = Need::Any, fits = Need::Any, sameObject = Need::Any, restAbove0 = Need::Any,
         sourceEquipment = Need::Any, sameType = Need::Any, slotLike = Need::Any,
         slotTypeMatches = Need::Any;
    DropEffect effect = DropEffect::Back;
    // The crafting panel recomputes its possible results.
    bool recompute = false;
};

namespace drop_rows {
using enum Need;
using enum DropEffect;

inline constexpr std::array<DropRow, 9> kOrdinaryPanel = {{
    {.row = "1.1", .resultSlot = Yes, .effect = Back},
    {.row = "1.2",
     .occupied = Yes,
     .bothOpenStacking = Yes,
     .fits = Yes,
     .sameObject = No,
     .effect = Merge},
    {.row = "1.3",
     .occupied = Yes,
     .bothOpenStacking = Yes,
     .fits = No,
     .restAbove0 = Yes,
     .effect = FullToTarget},
    {.row = "1.4",
     .occupied = Yes,
     .bothOpenStacking = No,
     .sameName = Yes,
     .fits = No,
     .restAbove0 = Yes,
     .effect = RestToTarget},
    {.row = "1.5",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = Yes,
     .sameType = Yes,
     .effect = SwapUnequipThenEquip},
    {.row = "1.6",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = Yes,
     .sameType = No,
     .effect = Back},
    {.row = "1.7",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = No,
     .effect = Swap},
    {.row = "1.8", .occupied = No, .slotLike = No, .effect = Back},
    {.row = "1.9", .occupied = No, .slotLike = Yes, .effect = PlaceStorage},
}};

inline constexpr std::array<DropRow, 7> kHotbar = {{
    {.row = "2.1",
     .occupied = Yes,
     .bothOpenStacking = Yes,
     .fits = Yes,
     .sameObject = No,
     .effect = Merge},
    {.row = "2.2",
     .occupied = Yes,
     .bothOpenStacking = Yes,
     .fits = No,
     .restAbove0 = Yes,
     .effect = FullToTarget},
    {.row = "2.3",
     .occupied = Yes,
     .bothOpenStacking = No,
     .sameName = Yes,
     .fits = No,
     .restAbove0 = Yes,
     .effect = RestToTarget},
    {.row = "2.4",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = Yes,
     .effect = Back},
    {.row = "2.5",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = No,
     .effect = Swap},
    {.row = "2.6", .occupied = No, .slotLike = No, .effect = Back},
    {.row = "2.7", .occupied = No, .slotLike = Yes, .effect = Place},
}};

inline constexpr std::array<DropRow, 4> kEquipmentPanel = {{
    {.row = "3.1", .occupied = Yes, .sameObject = No, .sameType = Yes, .effect = EquipmentSwap},
    {.row = "3.2", .occupied = Yes, .effect = Back},
    {.row = "3.3", .occupied = No, .slotTypeMatches = Yes, .effect = PlaceEquip},
    {.row = "3.4", .occupied = No, .effect = Back},
}};

inline constexpr std::array<DropRow, 8> kCraftingPanel = {{
    {.row = "4.1",
     .occupied = Yes,
     .bothOpenStacking = Yes,
     .fits = Yes,
     .sameObject = No,
     .effect = Merge,
     .recompute = true},
    {.row = "4.2",
     .occupied = Yes,
     .bothOpenStacking = Yes,
     .fits = No,
     .restAbove0 = Yes,
     .effect = FullToTarget,
     .recompute = true},
    {.row = "4.3",
     .occupied = Yes,
     .bothOpenStacking = No,
     .sameName = Yes,
     .fits = No,
     .restAbove0 = Yes,
     .effect = RestToTarget,
     .recompute = true},
    {.row = "4.4",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = Yes,
     .sameType = Yes,
     .effect = SwapEquipThenUnequip},
    {.row = "4.5",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = Yes,
     .sameType = No,
     .effect = Back},
    {.row = "4.6",
     .occupied = Yes,
     .bothOpenStacking = No,
     .fits = No,
     .restAbove0 = No,
     .sourceEquipment = No,
     .effect = Swap},
    {.row = "4.7", .occupied = No, .slotLike = No, .effect = Back},
    {.row = "4.8", .occupied = No, .slotLike = Yes, .effect = Place},
}};

}  // namespace drop_rows

// The first row of the table whose conditions hold, or nothing when no row covers the drop.
std::optional<DropRow> firstMatchingRow(std::span<const DropRow> table, const DropFacts& facts);
