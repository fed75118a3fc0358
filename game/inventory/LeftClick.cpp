/*
 * Steps resultScript's temp back on each press: with three results 2, 1, 0, then 2 again.
 */
#include "game/inventory/LeftClick.h"

#include <algorithm>

#include "game/inventory/CraftResultSlot.h"

void LeftClick::onPointerDown(const engine::PointerEvent&) {
    if (!find(object()))
        return;
    const int count = resultCount();
    int& shown = resultScript->temp;
    if (count > 1 && shown > 0)
        --shown;
    else
        shown = std::max(count - 1, 0);
}
