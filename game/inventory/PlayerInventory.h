#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/InputManager.h"
#include "game/core/Item.h"
#include "game/core/ItemDataBaseList.h"

class CraftSystem;
class Inventory;
class Tooltip;

// The main inventory's grid for a number of backpack slots.
struct BackpackSize {
    std::int32_t slots, width, height;
};
inline constexpr std::array<BackpackSize, 5> kBackpackSizes = {{
    {3, 3, 1},
    {6, 3, 2},
    {12, 4, 3},
    {16, 4, 4},
    {24, 6, 4},
}};
// The grid for a number of slots, or nothing for a number the table does not hold.
std::optional<BackpackSize> backpackSizeFor(std::int32_t slots);

// On the player (tagged "Player"): names the player's panels for the rest of the game, opens and
// closes them by their keys, resizes the main inventory to the equipped backpack and saves the
// lists after an item has been consumed. Split by concern: panels and keys, backpacks, saves.
class PlayerInventory : public engine::Behaviour {
public:
    engine::Ref<engine::Object> inventory, characterSystem, craftSystem;
    engine::Ref<Inventory> mainInventory, characterSystemInventory, craftSystemInventory;
    engine::Ref<CraftSystem> cS;
    engine::Ref<Tooltip> toolTip;
    std::shared_ptr<InputManager> inputManagerDatabase;
    // The main inventory's number of slots without a backpack.
    std::int32_t normalSize = 12;
    std::shared_ptr<ItemDataBaseList> inventStroage, PlayerStroage;

    // The PlayerInventory on the object tagged "Player", or null.
    static PlayerInventory* ofPlayer(const engine::Engine& engine);
    // The Inventory of the player's main inventory object, or null.
    static Inventory* mainInventoryOf(const engine::Engine& engine);
    // The CraftSystem of the player's crafting panel object, or null.
    static CraftSystem* craftSystemOf(const engine::Engine& engine);

    // ---- Backpacks (PlayerInventory_backpack.cpp) ----
    // The equip and unequip events of backpacks resize the main inventory once the move that
    // raised them is done.
    void OnBackpack(std::shared_ptr<Item> item);
    void UnEquipBackpack(std::shared_ptr<Item> item);
    // Resizes the main inventory to a size of the backpack table, dropping the items beyond it
    // into the world. A size the table does not hold is refused before anything is dropped.
    void changeInventorySize(std::int32_t size);
    // World copies, at the player, of the listed items from position `size` on.
    void dropTheRestItems(std::int32_t size);

    // ---- Saves (PlayerInventory_saves.cpp) ----
    // Saves the open panels' lists 0.5 s later.
    void OnConsumeItem(std::shared_ptr<Item> item);
    void PlayerStorageUpdateList();
    void SaveInventoryData();
    void SaveStorageData();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    // The panel keys.
    void onFrame() override;

private:
    void hideTooltip();
    // Opens a closed panel or closes an open one.
    void togglePanel(const engine::Ref<engine::Object>& panel, const engine::Ref<Inventory>& inv);

    engine::CallbackList<std::shared_ptr<Item>>::Subscription equipSubscription_ = 0,
                                                              unequipSubscription_ = 0,
                                                              consumeSubscription_ = 0;
};
