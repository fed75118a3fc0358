/*
 * Splits a stack either by a press on its icon while the split key is held or through
 * splitSelected, which looks up the icon of the item pressed last. Both ways end in splitStack,
 * which halves the count, adds the rest as a new stack, brings the twin icon into line and has the
 * lists saved.
 */
#include "game/inventory/SplitItem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryKeys.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SlotIcons.h"

void SplitItem::onStart() {
    inputManagerDatabase = engine().resources().loadData<InputManager>("InputManager");
}

void SplitItem::onFrame() {
    // Without the key settings the flag is never set here, but splitSelected still works because
    // it does not look at it.
    if (!inputManagerDatabase)
        return;
    // Key down and key up arrive as single events, so the flag carries the held state between them
    // for onPointerDown.
    if (inventory_keys::wentDown(engine(), inputManagerDatabase->SplitItem))
        pressingButtonToSplit = true;
    if (inventory_keys::wentUp(engine(), inputManagerDatabase->SplitItem))
        pressingButtonToSplit = false;
}

void SplitItem::onPointerDown(const engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Primary && pressingButtonToSplit)
        splitStack();
}

bool SplitItem::splittable() const {
    const Inventory* panelInventory = item_icons::inventoryOf(object());
    const engine::Object* panel = item_icons::panelOf(object());
    if (!panelInventory || (panel && panel->get<Hotbar>()) || !panelInventory->stackable)
        return false;
    // No free slot for the second half.
    if (panelInventory->ItemsInInventory.size() >=
        static_cast<std::size_t>(std::max(panelInventory->width * panelInventory->height, 0)))
        return false;
    const auto item = slot_icons::itemOf(&object());
    // Two is the smallest stack that leaves at least one item in each half.
    return item && item->itemValue > 1;
}

void SplitItem::splitSelected(engine::Engine& engine) {
    // The item pressed last is the one the item buttons act on; its icon is in the main grid.
    const Inventory* main = item_icons::mainInventory(engine);
    const engine::Object* slots = main ? main->SlotContainer.get() : nullptr;
    if (!slots || !DragItem::temp)
        return;
    for (std::size_t i = 0; i < slots->childCount(); ++i) {
        engine::Object* icon = slots->child(i)->childCount() ? slots->child(i)->child(0) : nullptr;
        auto* split = icon ? icon->get<SplitItem>() : nullptr;
        // Compares the item objects, not their IDs, so another stack of the same kind is not split
        // by mistake.
        if (split && slot_icons::itemOf(icon) == DragItem::temp) {
            split->splitStack();
            return;
        }
    }
}

void SplitItem::splitStack() {
    // A pass also proves that the panel's inventory and the icon's item exist, which the lines
    // below use without a check.
    if (!splittable())
        return;
    inv = item_icons::inventoryOf(object());
    auto item = slot_icons::itemOf(&object());
    const std::int32_t whole = item->itemValue;
    // Integer division rounds down: a stack of 7 keeps 3 and the new stack gets 4.
    item->itemValue = whole / 2;
    if (!inv->addItemToInventory(item->itemID, whole - item->itemValue)) {
        // No slot after all (the item list was out of date): the stack stays whole.
        item->itemValue = whole;
        inv->updateItemList();
        return;
    }
    inv->stackableSettings();
    // The twin's item must show the same reduced count, or the two icons would disagree about one
    // stack.
    if (engine::Object* twin = item_icons::twinOf(object())) {
        if (auto twinItem = slot_icons::itemOf(twin))
            twinItem->itemValue = item->itemValue;
        if (Inventory* twinPanel = item_icons::inventoryOf(*twin))
            twinPanel->stackableSettings();
    }
    inv->updateItemList();
    // The storage panel's adds save nothing of their own.
    inv->PlayerStorageUpdateList();
}
