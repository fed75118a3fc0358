#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/inventory/Inventory.h"

// Registers the object templates of the inventory panels: "Prefabs/Canvas - Inventory",
// "Prefabs/Slot - Inventory", "Prefabs/Slots - Inventory", "Prefabs/Item" (picture tagged
// "ItemIcon", amount label and frame as children 0, 1 and 2; the icon drags, splits, is used and
// shows its tooltip), "Prefabs/DraggingItem" and "Prefabs/Panel - Inventory"
// (background with its picture as child 0, slot container as child 1, title as child 2).
void registerInventoryTemplates(engine::Resources& resources);

// The strip along a panel's top edge holding its title (and a free-standing panel's handle).
inline constexpr float kInventoryPanelHeader = 30;

// What a scene sets on one inventory panel; zero sizes take the kind's defaults. `titleKey` names
// the title's text in the language file; `footer` is the height kept below the grid for the
// panel's own controls (zero for a plain margin).
struct InventoryPanelSetup {
    std::string name;
    std::string tag = "Untagged";
    InventoryKind kind = InventoryKind::Ordinary;
    std::int32_t width = 0, height = 0;
    bool stackable = true;
    std::int32_t positionNumberX = 18, positionNumberY = -18;
    std::string titleKey = {};
    float footer = 0;
};

// A panel from "Prefabs/Panel - Inventory" under `parent`, carrying the behaviour of its kind,
// with the item database and its slots laid out, sized to hold its grid under the title. The
// templates must be registered. Meant for scene builders: in a scene that is already live the
// panel's creation step would run before its tag and kind are set.
Inventory& buildInventoryPanel(engine::Object& parent, const InventoryPanelSetup& setup);
