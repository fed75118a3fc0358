/*
 * Puts items into a panel's slots. A normal add asks the item database for the item, makes an icon
 * in the first empty slot and then settles the amount; the variants differ in whether they save,
 * set an amount or skip a slot. Produced items first try to join a stack that is already there.
 * ItemsInInventory is read back from the slots, so after an icon is placed it is out of date until
 * updateItemList runs.
 */
#include <string>

#include "engine/core/Engine.h"
#include "game/inventory/ConsumeItem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/InventoryTemplatePaths.h"
#include "game/inventory/ItemOnObject.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/StorageInventory.h"

namespace {

void showPicture(engine::Object& icon, const Item& item) {
    engine::Object* picture = icon.child(0);
    if (auto* image = picture ? picture->get<engine::Image>() : nullptr)
        image->setSprite(item.itemIcon);
}

}  // namespace

engine::Object* Inventory::firstEmptySlot(std::optional<std::size_t> skipSlot) const {
    const auto all = slots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A skipSlot without a value is unequal to every index, so no slot is passed over then.
        if (i != skipSlot && !slot_icons::iconIn(*all[i]))
            return all[i];
    }
    return nullptr;
}

engine::Object* Inventory::makeIcon(engine::Object& slot, std::shared_ptr<Item> item) {
    engine::Object* icon = instantiate(prefabItem, inventory_template_paths::Item, slot);
    auto* view = icon ? icon->get<ItemOnObject>() : nullptr;
    if (!view) {
        engine().log().error(kInventoryLog, "the item icon template \"" + prefabItem +
                                                "\" gives no icon; nothing placed");
        // The icon was made as a child of the slot, so a template without an ItemOnObject must not
        // leave it behind there.
        if (icon)
            engine().destroyNow(*icon);
        return nullptr;
    }
    view->item = std::move(item);
    view->refresh();
    slot_icons::centreInParent(*icon);
    return icon;
}

// The slot is sought first, so a full panel gives null without a log line, while an unknown id is
// logged.
engine::Object* Inventory::placeFreshCopy(std::int32_t id, std::optional<std::size_t> skipSlot) {
    engine::Object* slot = firstEmptySlot(skipSlot);
    if (!slot)
        return nullptr;
    auto copy = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    if (!copy) {
        engine().log().warning(kInventoryLog, "the item database holds no item " +
                                                  std::to_string(id) + "; nothing placed");
        return nullptr;
    }
    return makeIcon(*slot, std::move(copy));
}

// The copy's own amount is tested as well as the wanted value. With a maxStack of 20 and a copy
// that comes with 20, a value of 5 gives 5 when roomBelowLimit is false, but 1 when it is true,
// because 20 < 20 fails. A value of 25 gives 1 either way.
std::int32_t Inventory::newStackAmount(const Item& copy, std::int32_t value, bool roomBelowLimit) {
    const bool ownFits =
        roomBelowLimit ? copy.itemValue < copy.maxStack : copy.itemValue <= copy.maxStack;
    // An amount that does not fit is not clamped: the stack gets 1 unit.
    return ownFits && value >= 1 && value <= copy.maxStack ? value : 1;
}

// Returns null when no slot is free, the id is unknown or the template gives no icon. After a
// successful add this method does not refresh ItemsInInventory itself, so a caller that goes on to
// read the list calls updateItemList first, as addProducedItem does.
engine::Object* Inventory::addItemToInventory(std::int32_t id, std::int32_t value) {
    engine::Object* icon = placeFreshCopy(id, std::nullopt);
    if (!icon) {
        stackableSettings();
        updateItemList();
        return nullptr;
    }
    // An icon that is not null has passed through makeIcon with an item set, so the item is used
    // without a test.
    Item& item = *slot_icons::itemOf(icon);
    item.itemValue = newStackAmount(item, value, false);
    showPicture(*icon, item);
    // Provisional; the next frame's index refresh corrects it.
    item.indexItemInList = static_cast<std::int32_t>(ItemsInInventory.size()) - 1;
    if (!inputManagerDatabase)
        inputManagerDatabase = engine().resources().loadData<InputManager>("InputManager");
    // Only the main inventory is saved under "DataInventory": saving another panel's slots there
    // would replace the player's inventory with that panel's contents.
    if (!isFetch && StorageInventory::storageflag && object().hasTag("MainInventory"))
        updateDataBaseStroage();
    HandleHelpDlg(item.itemName);
    return icon;
}

// Keeps the amount the database entry comes with, and neither saves nor calls HandleHelpDlg.
engine::Object* Inventory::addItemToInventory(std::int32_t id) {
    engine::Object* icon = placeFreshCopy(id, std::nullopt);
    if (auto item = slot_icons::itemOf(icon))
        item->indexItemInList = static_cast<std::int32_t>(ItemsInInventory.size()) - 1;
    stackableSettings();
    updateItemList();
    return icon;
}

engine::Object* Inventory::addItemToInventoryStorage(std::int32_t itemID, std::int32_t value) {
    return finishUnsavedAdd(placeFreshCopy(itemID, std::nullopt), value);
}

// The argument order matters: with three numbers the slot to skip comes first, with two the item
// id does. A negative ignoreSlot skips nothing.
engine::Object* Inventory::addItemToInventory(std::int32_t ignoreSlot, std::int32_t itemID,
                                              std::int32_t itemValue) {
    std::optional<std::size_t> skip;
    if (ignoreSlot >= 0)
        skip = static_cast<std::size_t>(ignoreSlot);
    return finishUnsavedAdd(placeFreshCopy(itemID, skip), itemValue);
}

engine::Object* Inventory::finishUnsavedAdd(engine::Object* icon, std::int32_t value) {
    if (auto item = slot_icons::itemOf(icon)) {
        item->itemValue = newStackAmount(*item, value, true);
        // 999 lies past the end of any shorter list, so until updateItemIndex gives a real
        // position, deleteItem falls back to removing the item's own entry.
        item->indexItemInList = 999;
        if (!inputManagerDatabase)
            inputManagerDatabase = engine().resources().loadData<InputManager>("InputManager");
        updateItemSize();
    }
    stackableSettings();
    updateItemList();
    return icon;
}

// The icons share the listed item objects instead of taking new ones from the database. The loop
// walks ItemsInInventory itself, so nothing called inside it may change that list. Items left over
// when the slots run out get no icon.
void Inventory::addAllItemsToInventory() {
    for (const auto& item : ItemsInInventory) {
        engine::Object* slot = firstEmptySlot(std::nullopt);
        if (!slot)
            break;
        if (engine::Object* icon = item ? makeIcon(*slot, item) : nullptr) {
            showPicture(*icon, *item);
            updateItemSize();
        }
    }
    stackableSettings();
}

// Adds the units to the first stack that can take all of them and never splits them. With a
// maxStack of 20, a stack of 18 cannot take 5 (23 is too many), so a later stack of 12 takes them
// and becomes 17. When it returns false, no amount has changed.
bool Inventory::checkIfItemAllreadyExist(std::int32_t itemID, std::int32_t itemValue) {
    updateItemList();
    for (const auto& item : ItemsInInventory) {
        // The sum is made in 64 bits, since a 32-bit one could overflow and seem to fit.
        if (item->itemID != itemID ||
            std::int64_t{item->itemValue} + itemValue > std::int64_t{item->maxStack})
            continue;
        item->itemValue += itemValue;
        engine::Object* icon = getItemGameObject(*item);
        auto* use = icon ? icon->get<::ConsumeItem>() : nullptr;
        // The icon's ConsumeItem may refer to a second icon, whose item must show the same amount.
        if (auto twin = use ? slot_icons::itemOf(use->duplication.get()) : nullptr)
            twin->itemValue = item->itemValue;
        return true;
    }
    return false;
}

bool Inventory::addProducedItem(std::int32_t itemID, std::int32_t amount) {
    if (amount < 1) {
        engine().log().warning(kInventoryLog, "asked to add " + std::to_string(amount) +
                                                  " units of item " + std::to_string(itemID));
        return false;
    }
    // The merge only changes amounts, so this branch saves by itself; for a new icon,
    // addItemToInventory decides about saving.
    if (checkIfItemAllreadyExist(itemID, amount)) {
        updateDataBaseStroage();
        return true;
    }
    // The failed merge above has just refreshed the list, so its size is up to date here.
    if (ItemsInInventory.size() >= capacity()) {
        if (auto* controller = engine().findOfType<InventoryHost>(true))
            controller->InventoryFullDialoug();
        return false;
    }
    engine::Object* icon = addItemToInventory(itemID, amount);
    updateItemList();
    stackableSettings();
    return icon != nullptr;
}
