/*
 * Each press moves the shown result index on by one: with three results, 0, 1, 2, 0.
 */
#include "game/inventory/RightClick.h"

#include "game/inventory/CraftResultSlot.h"

void RightClick::onPointerDown(const engine::PointerEvent&) {
    if (!find(object()))
        return;
    int& shown = resultScript->temp;
    if (shown < resultCount() - 1)
        ++shown;
    else
        shown = 0;
}
