/*
 * Reads the items back from the slot icons, finds, removes and reorders them, and writes their
 * amount labels. The icons in the slots are the real contents; ItemsInInventory is a snapshot that
 * updateItemList replaces and the delete methods edit. After icons change, updateItemList has to
 * run before the list is read, and updateItemIndex after it, because an item's index is its place
 * in that list.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/SlotIcons.h"

// ---- Item list and search ----

void Inventory::updateItemList() {
    ItemsInInventory = getItemList();
}

void Inventory::updateItemIndex() {
    for (std::size_t i = 0; i < ItemsInInventory.size(); ++i) {
        if (ItemsInInventory[i])
            ItemsInInventory[i]->indexItemInList = static_cast<std::int32_t>(i);
    }
}

std::vector<std::shared_ptr<Item>> Inventory::getItemList() const {
    return slot_icons::itemsOfSlots(SlotContainer.get());
}

// Gives the first match in slot order and passes over slots that yield no item.
engine::Object* Inventory::iconWhere(const std::function<bool(const Item&)>& match) const {
    for (const engine::Object* slot : slots()) {
        engine::Object* icon = slot_icons::iconIn(*slot);
        const auto item = slot_icons::itemOf(icon);
        if (item && match(*item))
            return icon;
    }
    return nullptr;
}

// Compares addresses, so two stacks of the same item stay distinct and an equal copy is not found.
engine::Object* Inventory::getItemGameObject(const Item& item) const {
    return iconWhere([&item](const Item& shown) { return &shown == &item; });
}

// With several stacks of that name, the one in the lowest slot is returned.
engine::Object* Inventory::getItemGameObjectByName(const Item& item) const {
    return iconWhere([&item](const Item& shown) { return shown.itemName == item.itemName; });
}

// This is a slot number, not the list index kept in indexItemInList; -1 means that no slot holds
// this very object.
std::int32_t Inventory::getPositionOfItem(const Item& item) const {
    const auto all = slots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (slot_icons::itemIn(*all[i]).get() == &item)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// ---- Removing and ordering ----

void Inventory::deleteItemFromInventory(const Item& item) {
    // Only the list entry goes. While the icon stays in its slot, the next updateItemList brings
    // the item back.
    std::erase_if(ItemsInInventory, [&item](const auto& listed) { return listed.get() == &item; });
}

// An item that is not in the list changes nothing, whatever its index says.
void Inventory::deleteItem(const Item& item) {
    const auto found = std::find_if(ItemsInInventory.begin(), ItemsInInventory.end(),
                                    [&item](const auto& listed) { return listed.get() == &item; });
    if (found == ItemsInInventory.end())
        return;
    // The entry at the item's own index goes, as the item list says; an index that is not in the
    // list (999: never placed) would remove nothing sound, so the found entry goes instead.
    const std::int32_t index = item.indexItemInList;
    if (index >= 0 && static_cast<std::size_t>(index) < ItemsInInventory.size()) {
        ItemsInInventory.erase(ItemsInInventory.begin() + index);
    } else {
        // The message is written before the erase, because the list may hold the last pointer to
        // the item.
        engine().log().warning(kInventoryLog, "\"" + item.itemName + "\" has list index " +
                                                  std::to_string(index) +
                                                  "; its own entry is removed");
        ItemsInInventory.erase(found);
    }
}

void Inventory::deleteItemFromInventoryWithGameObject(const Item& item) {
    deleteItemFromInventory(item);
    // The icon is found through its slot and not through the list, so the entry can already be
    // gone.
    if (engine::Object* icon = getItemGameObject(item))
        engine().destroy(*icon);
}

// ItemsInInventory keeps its entries until the next updateItemList.
void Inventory::deleteAllItems() {
    for (engine::Object* slot : slots()) {
        if (engine::Object* icon = slot_icons::iconIn(*slot))
            engine().destroy(*icon);
    }
    unplacedSaved.clear();
}

// Closes gaps and keeps the order of the icons; nothing is compared. With icons in slots 1 and 3
// of four, the first moves to 0 and the second to 1, which leaves 2 and 3 empty.
void Inventory::sortItems() {
    const auto all = slots();
    // Every slot from `firstEmpty` up to the one being looked at is empty.
    std::optional<std::size_t> firstEmpty;
    for (std::size_t i = 0; i < all.size(); ++i) {
        engine::Object* icon = slot_icons::iconIn(*all[i]);
        if (!icon) {
            if (!firstEmpty)
                firstEmpty = i;
            continue;
        }
        if (!firstEmpty)
            continue;
        icon->setParent(all[*firstEmpty]);
        slot_icons::centreInParent(*icon);
        // The next slot is empty as well: it either was so already or has just lost its icon to
        // this move.
        ++*firstEmpty;
    }
}

// ---- Amount labels ----

namespace {

// The text is set even for a hidden label, so it is right once the label is shown. Only x and y of
// the position are used.
void showAmount(engine::Object& label, const Item& item, bool visible, engine::Vec3 position) {
    if (auto* text = label.get<engine::Text>())
        text->setText(std::to_string(item.itemValue));
    label.setActive(visible);
    if (auto* rect = label.get<engine::RectTransform>())
        rect->setLocalPosition({position.x, position.y});
}

}  // namespace

// Applies the panel's own visibility and position. Run it after amounts change, since the labels
// do not follow the items by themselves.
void Inventory::stackableSettings() {
    const engine::Vec3 position{static_cast<float>(positionNumberX),
                                static_cast<float>(positionNumberY), 0};
    for (const engine::Object* slot : slots()) {
        engine::Object* icon = slot_icons::iconIn(*slot);
        const auto item = slot_icons::itemOf(icon);
        // An item is only obtained through an icon, so testing the item covers a missing icon too.
        engine::Object* label = item ? icon->child(1) : nullptr;
        if (!label)
            continue;
        if (item->maxStack <= 1)
            label->setActive(false);
        else
            showAmount(*label, *item, stackable, position);
    }
}

// Takes visibility and position from the caller and stores neither, so the next call without
// arguments puts the panel's own settings back. Labels of items that do not stack are left as they
// are.
void Inventory::stackableSettings(bool visible, engine::Vec3 position) {
    for (const engine::Object* slot : slots()) {
        engine::Object* icon = slot_icons::iconIn(*slot);
        const auto item = slot_icons::itemOf(icon);
        engine::Object* label = item ? icon->child(1) : nullptr;
        if (label && item->maxStack > 1)
            showAmount(*label, *item, visible, position);
    }
}
