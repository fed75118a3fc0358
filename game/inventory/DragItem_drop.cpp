#include <span>

#include "engine/core/Engine.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/DragItem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SaveLists.h"
#include "game/inventory/SlotIcons.h"

namespace {

constexpr std::string_view kStoragePanel = "Panel - Storage";
constexpr std::string_view kMainPanel = "Panel - Inventory(Clone)";

engine::Object* ancestor(engine::Object* object, int generations) {
    for (int i = 0; i < generations && object; ++i)
        object = object->parent();
    return object;
}

template <class Kind>
bool carries(const engine::Object* panel) {
    return panel && panel->get<Kind>();
}

// The panel a drop target belongs to: a slot's grandparent, or an icon part's fourth ancestor.
engine::Object* targetPanel(engine::Object& target) {
    engine::Object* found = ancestor(&target, 2);
    if (found && found->hasTag("Slot"))
        found = ancestor(&target, 4);
    if (found && found->hasTag("Slot"))
        found = ancestor(found, 2);
    return found;
}

bool taggedResultSlot(engine::Object& target) {
    for (engine::Object* o = &target; o && o != ancestor(&target, 3); o = o->parent()) {
        if (o->hasTag("ResultSlot"))
            return true;
    }
    return false;
}

// Whether the equipment panel's slot at the target's place takes this type.
bool equipmentSlotTakes(const engine::Engine& engine, const engine::Object& target, ItemType type) {
    engine::Object* panel = engine.findByTag("EquipmentSystem");
    const auto* equipment = panel ? panel->get<EquipmentSystem>() : nullptr;
    const std::size_t i = target.siblingIndex();
    return equipment && i < equipment->itemTypeOfSlots.size() &&
           equipment->itemTypeOfSlots[i] == type;
}

void equip(const std::shared_ptr<Item>& item) {
    Inventory::ItemEquip.raise(item);
}

void unequip(const std::shared_ptr<Item>& item) {
    Inventory::UnEquipItem.raise(item);
}

// A drop onto an icon that is on its way out (a twin the drag has just destroyed) would merge
// into, or swap with, units that are already gone; one onto the dragged icon itself would set
// the one stack's amount twice.
bool unsoundTarget(const engine::Object& target, const engine::Object& dragged) {
    for (const engine::Object* o = &target; o; o = o->parent()) {
        if (o->destroyRequested() || o == &dragged)
            return true;
    }
    return false;
}

}  // namespace

struct DragItem::Drop {
    engine::Object* target = nullptr;
    // The target's parent: the icon the target is part of, when it is occupied.
    engine::Object* targetIcon = nullptr;
    std::shared_ptr<Item> dragged, other;
    engine::Object* source = nullptr;
    engine::Object* panel = nullptr;
    bool fromHotbar = false;
    DropFacts facts;
    std::span<const DropRow> table;
};

DragItem::Drop DragItem::describe(engine::Object& target) const {
    Drop drop;
    drop.target = &target;
    drop.targetIcon = target.parent();
    drop.dragged = slot_icons::itemOf(&object());
    drop.other = slot_icons::itemOf(drop.targetIcon);
    if (!drop.other)
        drop.other = std::make_shared<Item>();
    drop.source = ancestor(oldSlot.get(), 2);
    drop.panel = targetPanel(target);
    drop.fromHotbar = carries<Hotbar>(drop.source);

    const Item& a = *drop.dragged;
    const Item& b = *drop.other;
    DropFacts& facts = drop.facts;
    facts.resultSlot = taggedResultSlot(target);
    const engine::Object* icon = drop.targetIcon;
    facts.occupied = icon && icon->childCount() > 0 && icon->child(0)->hasTag("ItemIcon");
    facts.sameName = a.itemName == b.itemName;
    const bool bothOpen = facts.sameName && a.itemValue < a.maxStack && b.itemValue < b.maxStack;
    facts.bothOpenStacking = bothOpen && inventory && inventory->stackable;
    facts.fits = facts.sameName && a.itemValue + b.itemValue <= a.maxStack;
    facts.sameObject = drop.dragged == drop.other;
    // A limit of 0 or less leaves no remainder to count (and nothing to divide by).
    facts.restAbove0 =
        facts.sameName && a.maxStack > 0 && (a.itemValue + b.itemValue) % a.maxStack > 0;
    facts.sourceEquipment = carries<EquipmentSystem>(drop.source);
    facts.sameType = a.itemType == b.itemType;
    facts.slotLike = target.hasTag("Slot") || target.hasTag("ItemIcon");
    facts.slotTypeMatches = equipmentSlotTakes(engine(), target, a.itemType);

    if (carries<Hotbar>(drop.panel))
        drop.table = drop_rows::kHotbar;
    else if (carries<EquipmentSystem>(drop.panel))
        drop.table = drop_rows::kEquipmentPanel;
    else if (carries<CraftSystem>(drop.panel))
        drop.table = drop_rows::kCraftingPanel;
    else
        drop.table = drop_rows::kOrdinaryPanel;
    return drop;
}

void DragItem::dropOnto(engine::Object& target) {
    if (!slot_icons::itemOf(&object()) || unsoundTarget(target, object())) {
        back();
        settleTwin(nullptr);
        return;
    }
    const Drop drop = describe(target);
    // Two icons showing one item object: the amount rows would count its units twice.
    const auto row = drop.facts.occupied && drop.facts.sameObject
                         ? std::nullopt
                         : firstMatchingRow(drop.table, drop.facts);
    // A drop no row covers returns the icon, rather than leaving it in the dragging container.
    apply(drop, row.value_or(DropRow{.row = "none"}));
    const bool ordinary = drop.table.data() == drop_rows::kOrdinaryPanel.data();
    // Every drop saves what it changed: a stack that left the storage panel for the hotbar or the
    // equipment must leave the saved box too, and a destroyed twin the saved inventory.
    if (inventory)
        inventory->PlayerStorageUpdateList();
    if (ordinary && drop.facts.occupied && !drop.facts.resultSlot)
        engine().log().debug(kInventoryLog, "SweepEnd");
}

void DragItem::back() {
    if (oldSlot)
        item_icons::moveInto(object(), *oldSlot);
}

void DragItem::settleTwin(engine::Object* other) {
    if (other)
        item_icons::settleTwin(*other);
    item_icons::settleTwin(object());
}

void DragItem::recordPanel(engine::Object& icon) {
    auto* drag = icon.get<DragItem>();
    Inventory* now = item_icons::inventoryOf(icon);
    if (!drag || !now || now->kind() != InventoryKind::Ordinary || drag->inventory.get() == now)
        return;
    // The buttons belonged to the item pressed in the panel it leaves.
    drag->showActionButtons(false, false);
    drag->inventory = now;
}

void DragItem::swap(engine::Object& other) {
    engine::Object* otherSlot = other.parent();
    if (!otherSlot || !oldSlot)
        return back();
    item_icons::moveInto(object(), *otherSlot);
    item_icons::moveInto(other, *oldSlot);
}

void DragItem::apply(const Drop& drop, const DropRow& row) {
    Item& a = *drop.dragged;
    Item& b = *drop.other;
    engine::Object* ib = drop.facts.occupied ? drop.targetIcon : nullptr;
    const std::int32_t sum = a.itemValue + b.itemValue;
    const std::int32_t rest = a.maxStack > 0 ? sum % a.maxStack : 0;
    const bool leavesEquipment =
        !carries<EquipmentSystem>(ancestor(drop.target, 2)) && drop.facts.sourceEquipment;
    const bool intoHotbar = carries<Hotbar>(drop.panel);
    const bool fromMain = drop.source && drop.source->hasTag("MainInventory");
    // A stack placed into the hotbar from the storage box or the equipment needs a free slot of
    // the main inventory for its twin, or a restart would lose it.
    if (row.effect == DropEffect::Place && intoHotbar && !drop.fromHotbar && !fromMain) {
        Inventory* main = item_icons::mainInventory(engine());
        if (!main || !item_icons::hasFreeSlot(*main)) {
            engine().log().debug(kInventoryLog, "no room for a twin; the item returns");
            back();
            return;
        }
    }
    switch (row.effect) {
        case DropEffect::Back:
            back();
            break;
        case DropEffect::Merge:
            b.itemValue = sum;
            engine().destroy(object());
            if (intoHotbar) {
                if (auto* hotbar = drop.panel->get<Inventory>())
                    hotbar->stackableSettings();
            }
            break;
        case DropEffect::FullToTarget:
            a.itemValue = a.maxStack;
            b.itemValue = rest;
            swap(*ib);
            break;
        case DropEffect::RestToTarget:
            b.itemValue = a.maxStack;
            a.itemValue = rest;
            swap(*ib);
            break;
        case DropEffect::SwapUnequipThenEquip:
            unequip(drop.dragged);
            equip(drop.other);
            swap(*ib);
            break;
        case DropEffect::SwapEquipThenUnequip:
            swap(*ib);
            equip(drop.other);
            unequip(drop.dragged);
            break;
        case DropEffect::Swap:
            swap(*ib);
            break;
        case DropEffect::EquipmentSwap: {
            const bool otherPanel = ancestor(ib, 3) != drop.source;
            swap(*ib);
            if (otherPanel) {
                if (a.itemType == ItemType::KitWeapon) {
                    unequip(drop.other);
                    equip(drop.dragged);
                } else {
                    equip(drop.dragged);
                    if (b.itemType != ItemType::Backpack)
                        unequip(drop.other);
                }
            }
            break;
        }
        case DropEffect::PlaceStorage:
            item_icons::moveInto(object(), *drop.target);
            if (drop.source)
                storageTransfer(*drop.source);
            if (leavesEquipment)
                unequip(drop.dragged);
            break;
        case DropEffect::Place:
            item_icons::moveInto(object(), *drop.target);
            if (leavesEquipment)
                unequip(drop.dragged);
            break;
        case DropEffect::PlaceEquip:
            item_icons::moveInto(object(), *drop.target);
            if (drop.source != ancestor(drop.target, 2))
                equip(drop.dragged);
            break;
    }
    // The target first: a stack leaving the hotbar frees its twin's slot for the dragged one's.
    settleTwin(ib);
    for (engine::Object* icon : {ib, &object()}) {
        if (icon && !icon->destroyRequested())
            recordPanel(*icon);
    }
    if (row.recompute) {
        if (auto* craft = drop.panel->get<CraftSystem>())
            craft->ListWithItem();
    }
}

void DragItem::storageTransfer(engine::Object& sourcePanel) {
    engine::Object* newPanel = item_icons::panelOf(object());
    if (!newPanel || !oldSlot)
        return;
    ItemDataBaseList& saved =
        save_lists::ensureLoaded(engine(), inventStroage, save_lists::kInventory);
    ItemDataBaseList& storage =
        save_lists::ensureLoaded(engine(), PlayerStroage, save_lists::kStorage);
    engine::Object* oldContainer = oldSlot->parent();
    engine::Object* newContainer = object().parent()->parent();
    if (newPanel->name() == kStoragePanel && sourcePanel.name() == kMainPanel) {
        showActionButtons(false, false);
        inventory = newPanel->get<Inventory>();
        save_lists::refill(saved, oldContainer);
        save_lists::refill(storage, newContainer);
        SaveInventoryData();
        SaveStorageData();
    } else if (newPanel->name() == kMainPanel && sourcePanel.name() == kStoragePanel) {
        save_lists::refill(saved, newContainer);
        save_lists::refill(storage, oldContainer);
        SaveInventoryData();
        SaveStorageData();
        inventory = newPanel->get<Inventory>();
        showActionButtons(false, false);
    }
}
