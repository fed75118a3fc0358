#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Color.h"
#include "game/inventory/Inventory.h"

// Registers the object templates of the inventory panels: "Prefabs/Canvas - Inventory",
// "Prefabs/Slot - Inventory", "Prefabs/Slots - Inventory", "Prefabs/Item" (picture tagged
// "ItemIcon", amount label and frame as children 0, 1 and 2; the icon drags, splits, is used and
// shows its tooltip), "Prefabs/DraggingItem" and "Prefabs/Panel - Inventory"
// (background with its picture as child 0, slot container as child 1, title as child 2).
void registerInventoryTemplates(engine::Resources& resources);

// The grid numbers a scene may set on a panel instead of its kind's defaults; a negative number
// keeps the default. `padding` is the space round the grid on all four sides.
struct InventoryGridSetup {
    std::int32_t slotSize = -1, spacingX = -1, spacingY = -1, padding = -1;
};

// What a scene sets on one inventory panel; zero sizes take the kind's defaults. `titleKey` names
// the title's text in the language file; `header`, `footer`, `margin` and `side` shape the sheet
// round the grid (InventorySheet; zero keeps its default).
struct InventoryPanelSetup {
    std::string name;
    std::string tag = "Untagged";
    InventoryKind kind = InventoryKind::Ordinary;
    std::int32_t width = 0, height = 0;
    bool stackable = true;
    std::string titleKey = {};
    float footer = 0;
    InventoryGridSetup grid = {};
    float header = 0, margin = 0, side = 0;
};

// A panel from "Prefabs/Panel - Inventory" under `parent`, carrying the behaviour of its kind,
// with the item database and its slots laid out, sized to hold its grid under the title. The
// templates must be registered. Meant for scene builders: in a scene that is already live the
// panel's creation step would run before its tag and kind are set.
Inventory& buildInventoryPanel(engine::Object& parent, const InventoryPanelSetup& setup);
