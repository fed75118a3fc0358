#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

class WeaponsHolder;

// On the fire control: while the player holds it down and has chosen to hold instead of tapping,
// the weapon strikes again each time it has recovered, at the same pace as taps could.
class HoldToStrike : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler {
public:
    engine::Ref<WeaponsHolder> holder;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onFrame() override;
    void onDisable() override;

private:
    bool held_ = false;
};
