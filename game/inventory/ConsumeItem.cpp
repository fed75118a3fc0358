/*
 * Decides what using an item icon does: take a crafted result, equip the item, or consume one of
 * it. A secondary press and consumeIt both try an empty equipment slot first, then a swap with a
 * worn item, and consume only when neither fits. An icon may have a twin in the main inventory
 * showing the same item, so each path must keep or remove the twin along with the icon. The slot
 * types are copied from the equipment panel before each use, and the item must be set before the
 * helpers run.
 */
#include "game/inventory/ConsumeItem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/inventory/CraftResultSlot.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/EquipmentSystem.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/ItemOnObject.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/Tooltip.h"

namespace {

// The player's equipment panel, when the scene has one.
EquipmentSystem* playerEquipment(const engine::Engine& engine) {
    if (!engine.findByTag("EquipmentSystem"))
        return nullptr;
    const PlayerInventory* player = PlayerInventory::ofPlayer(engine);
    engine::Object* panel = player ? player->characterSystem.get() : nullptr;
    return panel ? panel->get<EquipmentSystem>() : nullptr;
}

void rebuild(Inventory* inventory) {
    if (inventory)
        inventory->updateItemList();
}

// An equipped item has left its panel (and its twin the main inventory): the saved lists follow
// at once, as equipment is not saved.
void saveShown(Inventory* inventory) {
    if (inventory)
        inventory->PlayerStorageUpdateList();
}

}  // namespace

void ConsumeItem::onCreate() {
    if (const auto* view = object().get<ItemOnObject>())
        item = view->item;
    if (engine::Object* panel = engine().findByTag("Tooltip"))
        tooltip = panel->get<Tooltip>();
    if (engine().findByTag("EquipmentSystem"))
        eS = playerEquipment(engine());
    if (engine::Object* main = engine().findByTag("MainInventory"))
        mainInventory = main;
}

void ConsumeItem::hideTooltip() {
    if (tooltip)
        tooltip->deactivateTooltip();
}

// Without an equipment panel the earlier copy stays, but the equip methods then return before
// reading it.
void ConsumeItem::takeSlotTypes() {
    if (eS)
        itemTypeOfSlot = eS->itemTypeOfSlots;
}

// The slots sit under child 1 of the equipment panel, so i counts within that container.
engine::Object* ConsumeItem::equipmentSlot(std::size_t i) const {
    engine::Object* container = eS ? eS->object().child(1) : nullptr;
    return container ? container->child(i) : nullptr;
}

// A slot beyond the copied types accepts nothing. Reads the item unchecked, so callers must have
// ruled out null.
bool ConsumeItem::slotAccepts(std::size_t i) const {
    return i < itemTypeOfSlot.size() && itemTypeOfSlot[i] == item->itemType;
}

void ConsumeItem::onPointerDown(const engine::PointerEvent& event) {
    engine::Object* panel = item_icons::panelOf(object());
    // Equipped items are not used by pressing.
    if (panel && panel->get<EquipmentSystem>())
        return;
    Inventory* inv = panel ? panel->get<Inventory>() : nullptr;
    takeSlotTypes();
    // Comes after the panel checks, so a primary press only refreshes the slot types.
    if (event.button != engine::PointerButton::Secondary || !item)
        return;
    if (object().parent() && object().parent()->get<CraftResultSlot>()) {
        takeCraftedResult();
        return;
    }
    if (equipIntoEmptySlot(inv, true) || equipInPlace(inv))
        return;
    consumeOne(inv);
}

void ConsumeItem::consumeIt() {
    // Looked up again, as the panel found at creation may no longer be the player's current one.
    if (engine().findByTag("EquipmentSystem"))
        eS = playerEquipment(engine());
    takeSlotTypes();
    if (!item)
        return;
    Inventory* inv = item_icons::inventoryOf(object());
    if (equipIntoEmptySlot(inv, false) || equipInPlace(inv))
        return;
    consumeOne(inv);
}

void ConsumeItem::takeCraftedResult() {
    Inventory* main = PlayerInventory::mainInventoryOf(engine());
    if (!main)
        return;
    // Only when this check reports false is a new item added, so the result is not given twice.
    if (!main->checkIfItemAllreadyExist(item->itemID, item->itemValue)) {
        if (!main->addItemToInventory(item->itemID, item->itemValue)) {
            engine().log().debug(kInventoryLog, "no room for the crafted " + item->itemName +
                                                    "; the ingredients stay");
            // Leaves before deleteItems, so a full inventory costs the player nothing.
            return;
        }
        main->stackableSettings();
    }
    if (CraftSystem* craft = PlayerInventory::craftSystemOf(engine())) {
        craft->deleteItems(item);
        engine::Object* resultSlot = craft->object().child(3);
        if (auto* result = resultSlot ? resultSlot->get<CraftResultSlot>() : nullptr)
            result->temp = 0;
    }
    hideTooltip();
    if (engine::Object* tagged = engine().findByTag("MainInventory"))
        rebuild(tagged->get<Inventory>());
}

// Returns true when the item was equipped, which stops the caller from consuming it too.
// equipFirst sets whether listeners hear of it before the icon moves (a press) or after both
// panels are rebuilt (consumeIt).
bool ConsumeItem::equipIntoEmptySlot(Inventory* inv, bool equipFirst) {
    if (!eS)
        return false;
    // A negative total is raised to 0; cast to an unsigned type it would become a huge count.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(eS->slotsInTotal, 0)); ++i) {
        engine::Object* slot = equipmentSlot(i);
        // An occupied slot is left for equipInPlace, so a free slot of the right type is used
        // before anything worn is taken off.
        if (!slot || !slotAccepts(i) || slot_icons::iconIn(*slot))
            continue;
        if (equipFirst)
            Inventory::ItemEquip.raise(item);
        item_icons::moveInto(object(), *slot);
        rebuild(eS->object().get<Inventory>());
        rebuild(inv);
        if (!equipFirst)
            Inventory::ItemEquip.raise(item);
        // The item now counts as worn, so its copy in the main inventory must go before the lists
        // are saved.
        item_icons::destroyTwin(object());
        saveShown(inv);
        return true;
    }
    return false;
}

// Swaps the item with the first worn one in a slot of its type; the worn icon takes the place this
// icon left. Returns false when no such slot is filled.
bool ConsumeItem::equipInPlace(Inventory* inv) {
    if (!eS)
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(eS->slotsInTotal, 0)); ++i) {
        engine::Object* slot = equipmentSlot(i);
        engine::Object* worn = slot ? slot_icons::iconIn(*slot) : nullptr;
        auto wornItem = slot_icons::itemOf(worn);
        if (!wornItem || !slotAccepts(i))
            continue;
        // A kit weapon is put away before the new one is announced; other types announce the new
        // item first.
        if (item->itemType == ItemType::KitWeapon) {
            Inventory::UnEquipItem.raise(wornItem);
            Inventory::ItemEquip.raise(item);
        } else {
            Inventory::ItemEquip.raise(item);
            // A new backpack replaces the old one's size; the old one is not unequipped.
            if (item->itemType != ItemType::Backpack)
                Inventory::UnEquipItem.raise(wornItem);
        }
        // Read before any move, since moving this icon changes its parent. The worn icon goes out
        // first, which frees the equipment slot for this one.
        engine::Object* ownSlot = object().parent();
        if (ownSlot)
            item_icons::moveInto(*worn, *ownSlot);
        item_icons::moveInto(object(), *slot);
        // The twin goes before the worn item's is made: in a full main inventory its slot is
        // the one free for the new twin (made when the worn item now sits in the hotbar).
        item_icons::destroyTwin(object());
        item_icons::settleTwin(*worn);
        rebuild(eS->object().get<Inventory>());
        rebuild(inv);
        saveShown(inv);
        return true;
    }
    return false;
}

void ConsumeItem::consumeOne(Inventory* inv) {
    // Ammunition and grenades are not used up from their icon.
    if (item->itemType == ItemType::KitAmmo || item->itemType == ItemType::KitGrenade)
        return;
    engine::Object* twin = duplication.get();
    auto twinItem = slot_icons::itemOf(twin);
    // With a panel the use goes through its inventory; without one the event is raised directly.
    if (inv)
        inv->ConsumeItem(item);
    else
        Inventory::ItemConsumed.raise(item);
    // Icon and twin count down together: 3 and 3 become 2 and 2, while 1 and 1 become 0 and both
    // icons are removed.
    --item->itemValue;
    if (twinItem) {
        --twinItem->itemValue;
        if (twinItem->itemValue <= 0) {
            hideTooltip();
            if (inv)
                inv->deleteItemFromInventory(*item);
            item_icons::destroyTwin(object());
        }
    }
    if (item->itemValue <= 0) {
        hideTooltip();
        if (inv)
            inv->deleteItemFromInventory(*item);
        // Last, because the steps above still need this icon and its item.
        engine().destroy(object());
    }
}

// Prefers the main inventory found at creation and searches for it only when that is gone. When no
// twin can be made, the icon simply stays without one.
void ConsumeItem::createDuplication(engine::Object& icon) {
    engine::Object* main = mainInventory.get();
    Inventory* inventory = main ? main->get<Inventory>() : item_icons::mainInventory(engine());
    if (!inventory || !item_icons::makeTwin(icon, *inventory))
        engine().log().debug(kInventoryLog, "no room in the main inventory for a twin");
}
