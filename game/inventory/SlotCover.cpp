/*
 * Finds the panel's Inventory four levels up at start, then copies its slot size to the cover
 * every frame, so a changed size is picked up without a call.
 */
#include "game/inventory/SlotCover.h"

#include "engine/core/Object.h"
#include "game/inventory/Inventory.h"

void SlotCover::onStart() {
    engine::Object* panel = &object();
    for (int i = 0; i < 4 && panel; ++i)
        panel = panel->parent();
    if (panel)
        inv = panel->get<Inventory>();
    rT = object().get<engine::RectTransform>();
}

void SlotCover::onFrame() {
    if (!inv || !rT)
        return;
    const auto side = static_cast<float>(inv->slotSize);
    rT->setSizeDelta({side, side});
}
