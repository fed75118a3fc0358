/*
 * Opens and closes the player's panels by key and ties the backpack and consume handlers to the
 * Inventory events. The panel objects are the starting point: onStart takes the components used by
 * the key handling from them. The static lookups instead go from the "Player" tag to the panel
 * object on each call, so they work without onStart having run. Event subscriptions last from
 * onEnable to onDisable.
 */
#include "game/inventory/PlayerInventory.h"

#include "engine/core/Engine.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryKeys.h"
#include "game/inventory/Tooltip.h"

std::optional<BackpackSize> backpackSizeFor(std::int32_t slots) {
    for (const BackpackSize& size : kBackpackSizes) {
        // Matches exactly, without rounding: 12 gives a grid of 4 by 3, 10 gives nothing.
        if (size.slots == slots)
            return size;
    }
    return std::nullopt;
}

PlayerInventory* PlayerInventory::ofPlayer(const engine::Engine& engine) {
    engine::Object* player = engine.findByTag("Player");
    return player ? player->get<PlayerInventory>() : nullptr;
}

Inventory* PlayerInventory::mainInventoryOf(const engine::Engine& engine) {
    const PlayerInventory* player = ofPlayer(engine);
    engine::Object* panel = player ? player->inventory.get() : nullptr;
    return panel ? panel->get<Inventory>() : nullptr;
}

CraftSystem* PlayerInventory::craftSystemOf(const engine::Engine& engine) {
    const PlayerInventory* player = ofPlayer(engine);
    engine::Object* panel = player ? player->craftSystem.get() : nullptr;
    return panel ? panel->get<CraftSystem>() : nullptr;
}

void PlayerInventory::onEnable() {
    // The callbacks capture this, so the subscription numbers are kept for onDisable; a callback
    // left behind could run on a destroyed object.
    equipSubscription_ =
        Inventory::ItemEquip.subscribe([this](std::shared_ptr<Item> item) { OnBackpack(item); });
    unequipSubscription_ = Inventory::UnEquipItem.subscribe(
        [this](std::shared_ptr<Item> item) { UnEquipBackpack(item); });
    consumeSubscription_ = Inventory::ItemConsumed.subscribe(
        [this](std::shared_ptr<Item> item) { OnConsumeItem(item); });
}

void PlayerInventory::onDisable() {
    Inventory::ItemEquip.unsubscribe(equipSubscription_);
    Inventory::UnEquipItem.unsubscribe(unequipSubscription_);
    Inventory::ItemConsumed.unsubscribe(consumeSubscription_);
}

void PlayerInventory::onStart() {
    // A database assigned beforehand is kept.
    if (!inputManagerDatabase)
        inputManagerDatabase = engine().resources().loadData<InputManager>("InputManager");
    if (craftSystem) {
        cS = craftSystem->get<CraftSystem>();
        craftSystemInventory = craftSystem->get<Inventory>();
    }
    if (engine::Object* tooltip = engine().findByTag("Tooltip"))
        toolTip = tooltip->get<Tooltip>();
    if (inventory)
        mainInventory = inventory->get<Inventory>();
    if (characterSystem)
        characterSystemInventory = characterSystem->get<Inventory>();
}

void PlayerInventory::hideTooltip() {
    if (toolTip)
        toolTip->deactivateTooltip();
}

void PlayerInventory::togglePanel(const engine::Ref<engine::Object>& panel,
                                  const engine::Ref<Inventory>& inv) {
    // A panel that was not set, or has no Inventory, makes its key do nothing.
    if (!panel || !inv)
        return;
    if (panel->activeSelf()) {
        hideTooltip();
        inv->closeInventory();
    } else {
        inv->openInventory();
    }
}

void PlayerInventory::onFrame() {
    if (!inputManagerDatabase)
        return;
    const InputManager& keys = *inputManagerDatabase;
    // The keys are tested independently, so several panels can change in one frame.
    if (inventory_keys::wentDown(engine(), keys.CharacterSystemKeyCode))
        togglePanel(characterSystem, characterSystemInventory);
    if (inventory_keys::wentDown(engine(), keys.InventoryKeyCode))
        togglePanel(inventory, mainInventory);
    // The crafting panel does not go through togglePanel, because backToInventory has to run
    // before it closes.
    if (inventory_keys::wentDown(engine(), keys.CraftSystemKeyCode) && craftSystem &&
        craftSystemInventory) {
        if (!craftSystem->activeSelf()) {
            craftSystemInventory->openInventory();
        } else {
            if (cS)
                cS->backToInventory();
            hideTooltip();
            craftSystemInventory->closeInventory();
        }
    }
}
