/*
 * Looks up the player each frame, measures the distance and lets the key toggle the crafting panel
 * within reach. showCraftSystem remembers which way the next press goes.
 */
#include "game/inventory/WorkingStation.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/inventory/CraftSystem.h"
#include "game/inventory/Inventory.h"

void WorkingStation::onStart() {
    if (!craftSystem)
        return;
    craftInventory = craftSystem->get<Inventory>();
    cS = craftSystem->get<CraftSystem>();
}

void WorkingStation::closePanel() {
    // The items go back before the panel that holds them is closed.
    if (cS)
        cS->backToInventory();
    if (craftInventory)
        craftInventory->closeInventory();
}

void WorkingStation::onFrame() {
    const engine::Object* player = engine().findByTag("Player");
    if (!player)
        return;
    const float d =
        engine::distance(object().transform().position(), player->transform().position());
    const auto reach = static_cast<float>(distanceToOpenWorkingStation);
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    if (events && events->input().keyWentDown(openInventory) && d <= reach) {
        if (showCraftSystem)
            closePanel();
        else if (craftInventory)
            craftInventory->openInventory();
        showCraftSystem = !showCraftSystem;
    }
    // Reach is inclusive: at the default of 3, a distance of 3.0 still opens and 3.1 closes.
    // Clearing the flag makes the next press nearby open again.
    if (showCraftSystem && d > reach) {
        closePanel();
        showCraftSystem = false;
    }
}
