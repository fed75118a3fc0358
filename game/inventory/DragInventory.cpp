/*
 * Moves a panel by its title bar: the press stores where the panel was gripped, and each drag
 * event places the panel so that this point stays under the pointer.
 */
#include "game/inventory/DragInventory.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

void DragInventory::onCreate() {
    const auto* canvas = object().getInParent<engine::Canvas>();
    if (!canvas)
        return;
    canvasRectTransform = canvas->object().get<engine::RectTransform>();
    if (engine::Object* panel = object().parent())
        panelRectTransform = panel->get<engine::RectTransform>();
}

void DragInventory::onPointerDown(const engine::PointerEvent& event) {
    if (!panelRectTransform)
        return;
    if (auto local = panelRectTransform->screenToLocal(event.pressPosition))
        pointerOffset = *local;
}

void DragInventory::onDrag(const engine::PointerEvent& event) {
    if (!panelRectTransform || !canvasRectTransform)
        return;
    if (auto point = canvasRectTransform->screenToLocal(event.position))
        panelRectTransform->setLocalPosition(*point - pointerOffset);
}
