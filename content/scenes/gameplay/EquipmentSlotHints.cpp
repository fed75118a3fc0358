/*
 * Copies the slot container's rectangle and grid settings onto its own object every frame, then
 * turns each child picture on or off by whether the slot of the same index holds an icon. Pairing
 * by index means the pictures must stay in slot order.
 */
#include "content/scenes/gameplay/EquipmentSlotHints.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/SlotIcons.h"

void EquipmentSlotHints::onFrame() {
    engine::Object* container = slots.get();
    auto* from = container ? container->get<engine::RectTransform>() : nullptr;
    auto* to = object().get<engine::RectTransform>();
    auto* fromGrid = container ? container->get<engine::GridLayout>() : nullptr;
    auto* toGrid = object().get<engine::GridLayout>();
    if (!from || !to || !fromGrid || !toGrid)
        return;
    // Copied anew each frame because EquipmentBesideInventory can reshape the panel while it is
    // open.
    to->setAnchors(from->anchorMin(), from->anchorMax());
    to->setPivot(from->pivot());
    to->setSizeDelta(from->sizeDelta());
    to->setAnchoredPosition(from->anchoredPosition());
    toGrid->setCellSize(fromGrid->cellSize());
    toGrid->setSpacing(fromGrid->spacing());
    toGrid->setPaddingLeft(fromGrid->paddingLeft());
    toGrid->setPaddingRight(fromGrid->paddingRight());
    toGrid->setPaddingTop(fromGrid->paddingTop());
    toGrid->setPaddingBottom(fromGrid->paddingBottom());
    // Hidden by their pictures, not their objects: an inactive child would take no cell.
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        // Where the container gives no slot for this index, the picture is turned off as well.
        engine::Object* slot = container->child(i);
        if (auto* picture = object().child(i)->get<engine::Image>())
            picture->setEnabled(slot && !slot_icons::iconIn(*slot));
    }
}
