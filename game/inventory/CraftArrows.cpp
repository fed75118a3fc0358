/*
 * Finds the crafting panel's parts for its arrow buttons on demand: a lookup fills just the
 * references that are still empty, so a failed press can be repeated, and the result count is 0
 * until the CraftSystem is known.
 */
#include "game/inventory/CraftArrows.h"

#include "game/inventory/CraftResultSlot.h"
#include "game/inventory/CraftSystem.h"

bool CraftArrowTargets::find(const engine::Object& button) {
    engine::Object* panel = button.parent();
    if (!panel)
        return false;
    if (!craftSystem)
        craftSystem = panel->get<CraftSystem>();
    if (!resultScript) {
        if (engine::Object* result = panel->child(3))
            resultScript = result->get<CraftResultSlot>();
    }
    return craftSystem && resultScript;
}

int CraftArrowTargets::resultCount() const {
    return craftSystem ? static_cast<int>(craftSystem->possibleItems.size()) : 0;
}
