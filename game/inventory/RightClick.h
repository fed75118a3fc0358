#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "game/inventory/CraftArrows.h"

// The crafting panel's right arrow: shows the next possible result, wrapping to the first.
class RightClick : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public CraftArrowTargets {
public:
    void onPointerDown(const engine::PointerEvent& event) override;
};
