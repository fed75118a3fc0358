/*
 * Drives one shared tooltip from the icon under the pointer. Start looks up the tooltip panel and
 * the canvas by tag; entering the icon hands over its item, opens the tooltip and then places it,
 * and leaving closes it.
 */
#include "game/inventory/ShowTooltip.h"

#include "engine/core/Engine.h"
#include "game/inventory/Hotbar.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/SlotIcons.h"
#include "game/inventory/Tooltip.h"

void ShowTooltip::onStart() {
    if (engine::Object* panel = engine().findByTag("Tooltip")) {
        tooltip = panel->get<Tooltip>();
        tooltipGameObject = panel;
        tooltipRectTransform = panel->get<engine::RectTransform>();
    }
    if (engine::Object* canvas = engine().findByTag("Canvas"))
        canvasRectTransform = canvas->get<engine::RectTransform>();
}

void ShowTooltip::onPointerEnter(const engine::PointerEvent&) {
    if (!tooltip)
        return;
    // Read again on every entry, so the tooltip follows a change of the icon's item.
    item = slot_icons::itemOf(&object());
    tooltip->item = item;
    tooltip->activateTooltip();
    const auto* iconRect = object().get<engine::RectTransform>();
    // Without a canvas or rectangle the tooltip is already open and simply keeps its last
    // position.
    if (!canvasRectTransform || !iconRect)
        return;
    const auto corners = iconRect->screenCorners();
    const auto point = corners ? canvasRectTransform->screenToLocal((*corners)[3]) : std::nullopt;
    if (!point || !tooltipRectTransform)
        return;
    const engine::Object* panel = item_icons::panelOf(object());
    engine::Vec2 at = *point;
    // Raised by its own height: a corner at y 40 and a height of 200 put it at 240.
    if (panel && panel->get<Hotbar>())
        at.y += static_cast<float>(tooltip->tooltipHeight);
    tooltipRectTransform->setLocalPosition(at);
}

void ShowTooltip::onPointerExit(const engine::PointerEvent&) {
    if (tooltip)
        tooltip->deactivateTooltip();
}
