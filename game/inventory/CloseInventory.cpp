#include "game/inventory/CloseInventory.h"

#include "engine/core/Engine.h"
#include "game/inventory/Inventory.h"
#include "game/services/sound/SoundManager.h"

void CloseInventory::onStart() {
    if (engine::Object* panel = object().parent())
        inv = panel->get<Inventory>();
}

void CloseInventory::onPointerDown(const engine::PointerEvent& event) {
    if (event.button != engine::PointerButton::Primary)
        return;
    if (inv)
        inv->closeByPlayer();
    if (SoundManager::Instance)
        SoundManager::Instance->ButtonSound();
}
