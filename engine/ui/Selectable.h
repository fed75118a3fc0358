#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A widget the player selects by pressing it: buttons, sliders, drop-down lists and their
// entries. A primary press on an interactable one makes it the event system's selected object
// (handlers such as a button's click read it back).
class Selectable : public Component, public PointerDownHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag, active and enabled, and no PointerHitGroup above it turning interaction off.
    bool isInteractable() const;

    void onPointerDown(const PointerEvent& event) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
