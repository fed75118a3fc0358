#pragma once

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable control: a primary press and release over it runs its click handlers, in the order
// they were added, while it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    CallbackList<>& onClick() { return onClick_; }
    // A click as the player makes it: ignored while not interactable.
    void click();

    void onPointerClick(const PointerEvent& event) override;

private:
    CallbackList<> onClick_;
};

}  // namespace engine
