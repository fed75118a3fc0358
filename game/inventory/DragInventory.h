#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

// A panel's title bar: dragging it moves the whole panel (its parent) across the canvas.
class DragInventory : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::DragHandler {
public:
    engine::Vec2 pointerOffset;
    engine::Ref<engine::RectTransform> canvasRectTransform, panelRectTransform;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;

protected:
    void onCreate() override;
};
