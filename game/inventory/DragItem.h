#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Item.h"
#include "game/core/ItemDataBaseList.h"
#include "game/inventory/DropRules.h"

class Inventory;

// Pressing, dragging and dropping an item icon. Where the icon is dropped decides what happens:
// on a slot it moves, stacks or swaps by the rules of the target panel's kind (DropRules.h);
// where no panel catches the pointer it is thrown into the world beside the player. Pressing an
// icon in the main inventory also picks the item its use and delete buttons act on.
// Split by concern: press and drag here, the drop rules in DragItem_drop.cpp.
class DragItem : public engine::Behaviour,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
public:
    // Where the icon was pressed, in its own local coordinates.
    engine::Vec2 pointerOffset;
    engine::Ref<engine::RectTransform> rectTransform;
    // The dragging container's rectangle: a dragged icon is placed in its coordinates.
    engine::Ref<engine::RectTransform> rectTransformSlot;
    engine::Ref<engine::PointerHitGroup> canvasGroup;
    engine::Ref<engine::Object> oldSlot;
    // The recorded panel: where the icon was made; it follows the icon into the main inventory or
    // the storage panel.
    engine::Ref<Inventory> inventory;
    // The dragging container (tagged "DraggingItem"), drawn above every panel.
    engine::Ref<engine::Object> draggedItemBox;
    std::shared_ptr<ItemDataBaseList> inventStroage, PlayerStroage;

    // ---- Class-wide ----
    // The item of the icon pressed last, in any panel; the item action buttons act on it.
    inline static engine::ClassValue<std::shared_ptr<Item>> temp;
    // Raised at the end of every press on an icon; nothing in the game subscribes.
    inline static engine::ClassValue<engine::CallbackList<>> updateInventoryList;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

    // A twin of the icon in the main inventory, linked both ways; none when it has no free slot.
    void createDuplication(engine::Object& icon);
    void SaveInventoryData();
    void SaveStorageData();

protected:
    void onCreate() override;

private:
    struct Drop;
    // Steps 2 to 6 of a primary-button drop onto an object.
    void dropOnto(engine::Object& target);
    void worldDrop();
    // Works out the drop's facts and the table of the target panel's kind.
    Drop describe(engine::Object& target) const;
    void apply(const Drop& drop, const DropRow& row);
    // Moves between the main inventory and the storage panel save both lists at once.
    void storageTransfer(engine::Object& sourcePanel);
    void back();
    void swap(engine::Object& other);
    // The twins of the dragged icon and of the other icon the drop moved or changed, if any.
    void settleTwin(engine::Object* other);
    // An icon that has arrived in the main inventory or the storage panel records it as its
    // panel, so a press on it acts on the panel it now sits in.
    static void recordPanel(engine::Object& icon);
    // The item action buttons of the recorded panel (children 3 and 4).
    void showActionButtons(bool use, bool remove);
};
