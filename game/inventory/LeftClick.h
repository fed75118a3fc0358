#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "game/inventory/CraftArrows.h"

// The crafting panel's left arrow: shows the previous possible result, wrapping to the last.
class LeftClick : public engine::Behaviour,
                  public engine::PointerDownHandler,
                  public CraftArrowTargets {
public:
    void onPointerDown(const engine::PointerEvent& event) override;
};
