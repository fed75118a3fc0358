#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/BlueprintDatabase.h"
#include "game/core/Item.h"

// Makes a panel a crafting panel: the items in its slots are matched against the recipes every
// frame, and the results they allow are offered in the result slot (child 3). The panel's kind is
// told by this behaviour on its object.
class CraftSystem : public engine::Behaviour {
public:
    // The items lying in the crafting slots and their icons, in slot order.
    std::vector<std::shared_ptr<Item>> itemInCraftSystem;
    std::vector<engine::Ref<engine::Object>> itemInCraftSystemGameObject;
    std::shared_ptr<BlueprintDatabase> blueprintDatabase;
    // The recipes' own final items that can be crafted now, amounts set to the recipe's.
    std::vector<std::shared_ptr<Item>> possibleItems;
    std::vector<bool> possibletoCreate;

    // Rebuilds the lists from the slots and the recipes.
    void ListWithItem();
    // Uses up the ingredients of the recipes whose final item is this very object.
    void deleteItems(const std::shared_ptr<Item>& item);
    // Returns every crafting item to the player's main inventory; what does not fit there is put
    // into the world beside the player.
    void backToInventory();

protected:
    void onStart() override;
    void onFrame() override { ListWithItem(); }

private:
    // Takes `amount` units of ingredient `id` from the first crafting item that has enough.
    void useIngredient(std::int32_t id, std::int32_t amount);
};
