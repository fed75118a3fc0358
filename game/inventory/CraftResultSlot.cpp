/*
 * Keeps one icon in the result slot and shows the chosen craftable result on it. The icon is made
 * once at the start and then reused: each frame reads the CraftSystem's possibleItems, brings the
 * position back into range and either hides the icon or gives it the item at that position.
 */
#include "game/inventory/CraftResultSlot.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/InventoryTemplatePaths.h"
#include "game/inventory/ItemOnObject.h"
#include "game/inventory/SlotIcons.h"

void CraftResultSlot::onStart() {
    if (engine::Object* panel = object().parent())
        craftSystem = panel->get<CraftSystem>();
    engine::Object* icon = engine().resources().instantiate(inventory_template_paths::Item,
                                                            object().scene(), &object());
    if (!icon) {
        engine().log().error(kInventoryLog, "the result slot has no item icon template");
        return;
    }
    slot_icons::centreInParent(*icon);
    // Crafting happens by a press on the icon, so its drag behaviour is switched off.
    if (auto* drag = icon->get<DragItem>())
        drag->setEnabled(false);
    icon->setActive(false);
    // Stored before the label is looked up, so an icon without a label still shows results.
    itemGameObject = icon;
    engine::Object* label = icon->child(1);
    if (!label)
        return;
    label->setActive(true);
    engine::Object* main = engine().findByTag("MainInventory");
    const Inventory* mainInventory = main ? main->get<Inventory>() : nullptr;
    auto* rect = label->get<engine::RectTransform>();
    if (mainInventory && rect)
        rect->setLocalPosition({static_cast<float>(mainInventory->positionNumberX),
                                static_cast<float>(mainInventory->positionNumberY)});
}

void CraftResultSlot::onFrame() {
    engine::Object* icon = itemGameObject.get();
    if (!icon || !craftSystem)
        return;
    const auto& results = craftSystem->possibleItems;
    if (results.empty()) {
        icon->setActive(false);
        return;
    }
    // The list may have shrunk below the shown position since the arrows set it.
    if (temp < 0 || static_cast<std::size_t>(temp) >= results.size())
        temp = 0;
    if (auto* view = icon->get<ItemOnObject>()) {
        // This is the recipe's own final item, not a copy; CraftSystem::deleteItems recognises a
        // recipe by that very object.
        view->item = results[static_cast<std::size_t>(temp)];
        // At once, so a press before the icon's own next frame takes the result shown.
        view->refresh();
    }
    icon->setActive(true);
}
