#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/Item.h"
#include "game/core/ItemType.h"

class EquipmentSystem;
class Inventory;
class Tooltip;

// Using an item from its slot: a secondary press equips it into the matching equipment slot or
// consumes one unit; on the crafting result it takes the crafted item. The hotbar keys use
// consumeIt. The icon's ItemOnObject keeps `item` equal to its own every frame.
class ConsumeItem : public engine::Behaviour, public engine::PointerDownHandler {
public:
    std::shared_ptr<Item> item;
    // Copy of the equipment panel's slot types, taken at each use.
    std::vector<ItemType> itemTypeOfSlot;
    // The twin icon of an item placed in the hotbar: a second icon in the main inventory showing
    // a separate copy with the same amount; empty when the icon has none.
    engine::Ref<engine::Object> duplication;

    // ---- Class-wide, refreshed whenever an icon is created ----
    inline static engine::ClassValue<engine::Ref<Tooltip>> tooltip;
    inline static engine::ClassValue<engine::Ref<EquipmentSystem>> eS;
    // The object tagged "MainInventory".
    inline static engine::ClassValue<engine::Ref<engine::Object>> mainInventory;

    void onPointerDown(const engine::PointerEvent& event) override;
    // The hotbar's use of the item: equip or consume, with no panel or button checks.
    void consumeIt();
    // A twin of the icon in the main inventory, linked both ways; none when the main inventory
    // has no free slot.
    void createDuplication(engine::Object& icon);

protected:
    void onCreate() override;

private:
    // Takes the crafted result into the main inventory and uses up the ingredients; refused,
    // ingredients kept, when the main inventory has neither a stack with room nor a free slot.
    void takeCraftedResult();
    // Equips into the first free slot of the item's type; `equipFirst` raises the event before
    // the move. False when no such slot is free.
    bool equipIntoEmptySlot(Inventory* inv, bool equipFirst);
    // Equips in place of the item in the first occupied slot of the item's type.
    bool equipInPlace(Inventory* inv);
    // One unit used; the icon and its twin go at 0.
    void consumeOne(Inventory* inv);
    // The equipment panel's slot i, or null.
    engine::Object* equipmentSlot(std::size_t i) const;
    bool slotAccepts(std::size_t i) const;
    void takeSlotTypes();
    static void hideTooltip();
};
