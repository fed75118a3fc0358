/*
 * Ends a mission either through the scene's host or, when none is found, by advancing the saved
 * mission directly, but not by both.
 */
#include "game/inventory/InventoryHost.h"

#include "engine/core/Engine.h"
#include "game/core/MissionProgress.h"
#include "game/inventory/InventoryLog.h"

void InventoryHost::completeMission(engine::Engine& engine) {
    if (InventoryHost* host = engine.findOfType<InventoryHost>(true)) {
        host->OpenTaskDone();
        return;
    }
    engine.log().warning(kInventoryLog, "no gameplay controller to show the task done");
    advanceMission(engine.prefs());
}
