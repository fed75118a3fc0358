#pragma once

#include <string_view>

// Resource paths of the object templates an inventory panel is made from.
namespace inventory_template_paths {

inline constexpr std::string_view CanvasWithPanel = "Prefabs/Canvas - Inventory";
inline constexpr std::string_view Slot = "Prefabs/Slot - Inventory";
inline constexpr std::string_view SlotContainer = "Prefabs/Slots - Inventory";
// An item icon: picture, amount label and frame as children 0, 1 and 2.
inline constexpr std::string_view Item = "Prefabs/Item";
inline constexpr std::string_view DraggingItem = "Prefabs/DraggingItem";
inline constexpr std::string_view Panel = "Prefabs/Panel - Inventory";

}  // namespace inventory_template_paths
