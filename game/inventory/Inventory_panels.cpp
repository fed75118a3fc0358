/*
 * Opens and closes panels and passes item events on to their listeners. Opening raises
 * InventoryOpen; closing hides the panel and its side widgets, then scans the canvas and raises
 * AllInventoriesClosed if no tagged panel is still active. closeByPlayer follows the same path and
 * may also hide the tutorial arrows.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/CanvasChildren.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/SplitItem.h"

namespace {

// Tags of the canvas children that count as open inventory panels.
constexpr std::array<std::string_view, 4> kPanelTags = {"EquipmentSystem", "Panel", "MainInventory",
                                                        "CraftSystem"};

void deactivate(engine::Object* object) {
    if (object)
        object->setActive(false);
}

}  // namespace

void Inventory::ConsumeItem(std::shared_ptr<Item> item) {
    ItemConsumed.raise(std::move(item));
}

void Inventory::EquiptItem(std::shared_ptr<Item> item) {
    ItemEquip.raise(std::move(item));
}

void Inventory::UnEquipItem1(std::shared_ptr<Item> item) {
    UnEquipItem.raise(std::move(item));
}

void Inventory::ConsumeItemFunction() {
    ConsumeItem(DragItem::temp);
}

void Inventory::openInventory() {
    object().setActive(true);
    InventoryOpen.raise();
}

void Inventory::closeInventory() {
    if (engine::Object* mainPanel = InventoryPannel.get()) {
        // The tab bar is a sibling of the inventory panel, so it is reached through the parent;
        // deactivate accepts null for whatever is absent.
        deactivate(mainPanel->parent() ? mainPanel->parent()->child(canvas_children::kTabBar)
                                       : nullptr);
        deactivate(mainPanel->child(3));
        deactivate(mainPanel->child(4));
        deactivate(mainPanel->find(kSplitButtonName));
    }
    object().setActive(false);
    // Has to come after this panel is hidden, or the scan would still count it as open.
    checkIfAllInventoryClosed();
}

void Inventory::closeByPlayer() {
    closeInventory();
    // Once this key is saved, the arrows are left alone.
    if (saved_keys::has(engine().prefs(), saved_keys::Tutorial2))
        return;
    if (auto* host = engine().findOfType<InventoryHost>(true)) {
        deactivate(host->InvArrowTutorial.get());
        deactivate(host->ConArrowTutorial.get());
    }
}

void Inventory::checkIfAllInventoryClosed() {
    engine::Object* canvas = engine().findByTag("Canvas");
    if (!canvas) {
        engine().log().warning(kInventoryLog, "no object tagged \"Canvas\" to look for panels");
        return;
    }
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        const engine::Object& child = *canvas->child(i);
        // Only direct children of the canvas are examined, and a single active one with a listed
        // tag holds the event back.
        if (child.activeSelf() &&
            std::find(kPanelTags.begin(), kPanelTags.end(), child.tag()) != kPanelTags.end())
            return;
    }
    AllInventoriesClosed.raise();
}

void Inventory::setAsMain() {
    object().setTag(mainInventory ? "Untagged" : "MainInventory");
}
