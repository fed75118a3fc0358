/*
 * Carries an item icon from its slot to wherever the pointer releases it. A press records the old
 * slot and the grip point and sets the main inventory's item buttons. A drag hangs the icon under
 * the shared dragging box and lets pointer hits pass through it. A release hands the icon to the
 * object under the pointer, or puts the item into the world when there is none. The press must
 * come first, because worldDrop finds the source panel through the slot it stored.
 */
#include "game/inventory/DragItem.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/CraftResultSlot.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/SplitItem.h"
#include "game/inventory/WorldItems.h"
#include "game/services/sound/SoundManager.h"

namespace {

// The world drop lands this far from the player towards negative world z.
constexpr float kWorldDropOffset = 2.0f;

void setActive(engine::Object* object, bool active) {
    if (object)
        object->setActive(active);
}

}  // namespace

void DragItem::onCreate() {
    rectTransform = object().get<engine::RectTransform>();
    canvasGroup = object().get<engine::PointerHitGroup>();
    // The group is added when the template has none, as dragging needs it to switch the icon's
    // pointer hits off.
    if (!canvasGroup)
        canvasGroup = &object().add<engine::PointerHitGroup>();
    if (engine::Object* box = engine().findByTag("DraggingItem")) {
        draggedItemBox = box;
        rectTransformSlot = box->get<engine::RectTransform>();
    }
    // Looked up once; the later handlers reuse it, also while the icon hangs under the dragging
    // box.
    inventory = item_icons::inventoryOf(object());
}

void DragItem::showActionButtons(bool use, bool remove) {
    // Only the main inventory has item buttons; children 3 and 4 of another panel are its own
    // controls (the storage box's close button).
    if (!inventory || !inventory->object().hasTag("MainInventory"))
        return;
    setActive(inventory->object().child(3), use);
    setActive(inventory->object().child(4), remove);
    // A phone has no split key: the split button stands in while the pressed stack can be split.
    const auto* split = object().get<SplitItem>();
    // The split button needs both conditions: `remove` set and a stack that can be split. Hiding
    // the other buttons therefore hides it too.
    setActive(inventory->object().find(kSplitButtonName), remove && split && split->splittable());
}

void DragItem::onPointerDown(const engine::PointerEvent& event) {
    const bool inMainInventory = inventory && inventory->object().hasTag("MainInventory");
    // Buttons left from an earlier press are cleared first, so a press on an icon without an item
    // leaves none showing.
    if (inMainInventory)
        showActionButtons(false, false);
    if (SoundManager::Instance)
        SoundManager::Instance->ButtonSound();
    temp = slot_icons::itemOf(&object());
    if (inMainInventory && temp) {
        // Every item can be deleted; only consumables can be used.
        if (temp->itemType == ItemType::Consumable) {
            showActionButtons(true, true);
            engine().log().debug(kInventoryLog, "DeleteandConsu ");
        } else {
            showActionButtons(false, true);
        }
        // Until the Tutorial2 key is saved, a press on any item here moves the hint from one arrow
        // to the other.
        if (!saved_keys::has(engine().prefs(), saved_keys::Tutorial2)) {
            if (auto* controller = engine().findOfType<InventoryHost>(true)) {
                setActive(controller->InvArrowTutorial.get(), false);
                setActive(controller->ConArrowTutorial.get(), true);
            }
        }
    }
    if (event.button == engine::PointerButton::Primary) {
        if (rectTransform) {
            // The grip point is in the icon's own coordinates; onDrag subtracts it so the icon
            // does not jump to the pointer.
            if (auto local = rectTransform->screenToLocal(event.pressPosition))
                pointerOffset = *local;
        }
        // Must be stored now: the first drag event gives the icon a new parent, and the slot could
        // no longer be reached from it.
        oldSlot = object().parent();
    }
    updateInventoryList.raise();
}

void DragItem::onDrag(const engine::PointerEvent& event) {
    if (!rectTransform)
        return;
    // A crafting result is never dragged.
    const bool inResultSlot = object().parent() && object().parent()->get<CraftResultSlot>();
    // The slot test matters on the first drag event; once the icon hangs under the box, its parent
    // is no longer a slot.
    if (event.button == engine::PointerButton::Primary && !inResultSlot && draggedItemBox) {
        object().moveToLast();
        object().setParent(draggedItemBox.get());
        if (canvasGroup)
            canvasGroup->setBlocksPointerHits(false);
        if (auto point = rectTransformSlot ? rectTransformSlot->screenToLocal(event.position)
                                           : std::nullopt) {
            rectTransform->setLocalPosition(*point - pointerOffset);
            // Repeated on later drag events, when the twin is already gone.
            item_icons::destroyTwin(object());
        }
    }
    if (inventory)
        inventory->OnUpdateItemList();
}

void DragItem::onEndDrag(const engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Primary) {
        // Restored before the drop is handled, so an icon that stays in a slot can be pressed
        // again.
        if (canvasGroup)
            canvasGroup->setBlocksPointerHits(true);
        if (engine::Object* target = event.objectUnderPointer.get())
            dropOnto(*target);
        else
            worldDrop();
    }
    if (inventory)
        inventory->OnUpdateItemList();
}

void DragItem::worldDrop() {
    auto item = slot_icons::itemOf(&object());
    // Two steps up from the slot: its parent is the slot container, and the container's parent is
    // the panel that may carry an EquipmentSystem.
    engine::Object* source = oldSlot ? oldSlot->parent() : nullptr;
    source = source ? source->parent() : nullptr;
    if (item) {
        const engine::Object* player = engine().findByTag("Player");
        engine::Vec3 at = player ? player->transform().localPosition() : engine::Vec3{};
        // A player at z 10 gives a drop at z 8; without a player the drop lands at z -2 from the
        // origin.
        at.z -= kWorldDropOffset;
        world_items::drop(engine(), item, at);
    }
    if (inventory)
        inventory->OnUpdateItemList();
    // Raised for items that came from the equipment panel, while the local pointer still holds the
    // item, so listeners do not depend on the icon.
    if (item && source && source->get<EquipmentSystem>())
        Inventory::UnEquipItem.raise(item);
    // A release without a move never destroyed the twin; the units are in the world now.
    item_icons::destroyTwin(object());
    engine().destroy(object());
    if (inventory)
        inventory->PlayerStorageUpdateList();
}

void DragItem::createDuplication(engine::Object& icon) {
    Inventory* mainInventory = item_icons::mainInventory(engine());
    // makeTwin reports failure when it could place no twin; that is logged and the icon stays
    // without one.
    if (!mainInventory || !item_icons::makeTwin(icon, *mainInventory)) {
        engine().log().debug(kInventoryLog, "no room in the main inventory for a twin");
        return;
    }
    mainInventory->stackableSettings();
}

// Writes this icon's own inventStroage list under the inventory key; the storage list below is
// saved separately.
void DragItem::SaveInventoryData() {
    save_lists::write(engine(), save_lists::kInventory, inventStroage);
}

void DragItem::SaveStorageData() {
    save_lists::write(engine(), save_lists::kStorage, PlayerStroage);
}
