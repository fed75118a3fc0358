/*
 * Closes the parent panel's inventory on a primary press and plays the click. Until the Tutorial2
 * key is saved, it also hides the two tutorial arrows.
 */
#include "game/inventory/CloseInventory.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryHost.h"
#include "game/services/sound/SoundManager.h"

void CloseInventory::onStart() {
    // The panel is looked up once; without an inventory on it, a press still clicks and handles
    // the arrows.
    if (engine::Object* panel = object().parent())
        inv = panel->get<Inventory>();
}

void CloseInventory::onPointerDown(const engine::PointerEvent& event) {
    if (event.button != engine::PointerButton::Primary)
        return;
    if (inv)
        inv->closeInventory();
    if (SoundManager::Instance)
        SoundManager::Instance->ButtonSound();
    // Once this key exists the scene is no longer searched on a press.
    if (saved_keys::has(engine().prefs(), saved_keys::Tutorial2))
        return;
    if (auto* controller = engine().findOfType<InventoryHost>(true)) {
        if (controller->InvArrowTutorial)
            controller->InvArrowTutorial->setActive(false);
        if (controller->ConArrowTutorial)
            controller->ConArrowTutorial->setActive(false);
    }
}
