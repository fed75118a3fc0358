/*
 * Turns the stacks lying in the crafting slots into a list of craftable results. ListWithItem
 * reads the slots under child 1 into two parallel lists, then offers the recipes whose ingredients
 * are found among them. deleteItems passes a crafted recipe's ingredients to useIngredient one by
 * one, which rebuilds the lists after a withdrawal. backToInventory empties the panel and works
 * from the last rebuild, so an item placed since then is not seen.
 */
#include "game/inventory/CraftSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryLog.h"
#include "game/inventory/PlayerInventory.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/WorldItems.h"

namespace {

// Whether some crafting item has the id and at least the amount.
bool holds(const std::vector<std::shared_ptr<Item>>& items, std::int32_t id, std::int32_t amount) {
    // One stack must cover the amount alone: two stacks of 3 do not satisfy an amount of 5.
    return std::any_of(items.begin(), items.end(), [&](const auto& item) {
        return item->itemID == id && item->itemValue >= amount;
    });
}

}  // namespace

void CraftSystem::onStart() {
    blueprintDatabase = engine().resources().loadData<BlueprintDatabase>("BlueprintDatabase");
}

void CraftSystem::ListWithItem() {
    itemInCraftSystem.clear();
    possibleItems.clear();
    possibletoCreate.clear();
    itemInCraftSystemGameObject.clear();
    if (engine::Object* container = object().child(1)) {
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            engine::Object* icon = slot_icons::iconIn(*container->child(i));
            if (auto item = slot_icons::itemOf(icon)) {
                // Item and icon are added together, so index i means the same slot in both lists.
                itemInCraftSystem.push_back(std::move(item));
                itemInCraftSystemGameObject.emplace_back(icon);
            }
        }
    }
    // Without recipes the slot lists are still filled, which backToInventory depends on.
    if (!blueprintDatabase)
        return;
    for (const Blueprint& blueprint : blueprintDatabase->blueprints) {
        std::size_t found = 0;
        for (std::size_t k = 0; k < blueprint.ingredients.size(); ++k) {
            // An ingredient without a matching amount is not counted, so a recipe with 3
            // ingredients and 2 amounts reaches at most 2 and is not offered.
            if (k < blueprint.amount.size() &&
                holds(itemInCraftSystem, blueprint.ingredients[k], blueprint.amount[k]))
                ++found;
        }
        if (found != blueprint.ingredients.size() || !blueprint.finalItem)
            continue;
        // The amount is written into the recipe's shared item, so changes made to it elsewhere
        // last until the next rebuild.
        blueprint.finalItem->itemValue = blueprint.amountOfFinalItem;
        possibleItems.push_back(blueprint.finalItem);
        possibletoCreate.push_back(true);
    }
}

void CraftSystem::useIngredient(std::int32_t id, std::int32_t amount) {
    for (std::size_t i = 0; i < itemInCraftSystem.size(); ++i) {
        Item& item = *itemInCraftSystem[i];
        if (item.itemID != id || item.itemValue < amount)
            continue;
        if (item.itemValue == amount) {
            if (engine::Object* icon = itemInCraftSystemGameObject[i].get())
                engine().destroy(*icon);
            itemInCraftSystem.erase(itemInCraftSystem.begin() + static_cast<std::ptrdiff_t>(i));
            itemInCraftSystemGameObject.erase(itemInCraftSystemGameObject.begin() +
                                              static_cast<std::ptrdiff_t>(i));
        } else {
            item.itemValue -= amount;
        }
        // The rebuild clears both lists, which makes `item` and `i` unusable; the function must
        // return straight after it.
        ListWithItem();
        return;
    }
}

void CraftSystem::deleteItems(const std::shared_ptr<Item>& item) {
    if (!blueprintDatabase || !item)
        return;
    for (const Blueprint& blueprint : blueprintDatabase->blueprints) {
        // Compares pointers, not ids: an equal copy of the final item matches no recipe and uses
        // up nothing.
        if (blueprint.finalItem != item)
            continue;
        // The shorter list sets the limit, so neither is read past its end.
        const std::size_t count = std::min(blueprint.ingredients.size(), blueprint.amount.size());
        for (std::size_t k = 0; k < count; ++k)
            useIngredient(blueprint.ingredients[k], blueprint.amount[k]);
    }
}

void CraftSystem::backToInventory() {
    Inventory* main = PlayerInventory::mainInventoryOf(engine());
    for (std::size_t i = 0; i < itemInCraftSystem.size(); ++i) {
        const Item& item = *itemInCraftSystem[i];
        // A missing main inventory is treated like a full one.
        if (!main || !main->addItemToInventory(item.itemID, item.itemValue)) {
            // A full main inventory must not swallow the items: they go beside the player.
            engine().log().debug(kInventoryLog, "no room for " + item.itemName +
                                                    " from the crafting panel; dropped");
            world_items::dropBesidePlayer(engine(), itemInCraftSystem[i]);
        }
        if (engine::Object* icon = itemInCraftSystemGameObject[i].get())
            engine().destroy(*icon);
    }
    // possibleItems keeps its old content until the next ListWithItem.
    itemInCraftSystem.clear();
    itemInCraftSystemGameObject.clear();
}
