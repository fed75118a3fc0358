#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/InputManager.h"

class Inventory;

// Splits an icon's stack in two when it is pressed while the split key is held: the pressed
// stack keeps the smaller half, the larger half goes into the panel's first free slot.
class SplitItem : public engine::Behaviour, public engine::PointerDownHandler {
public:
    bool pressingButtonToSplit = false;
    engine::Ref<Inventory> inv;
    inline static std::shared_ptr<InputManager> inputManagerDatabase;
    static void resetClassValues() { inputManagerDatabase.reset(); }

    void onPointerDown(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
    void onFrame() override;
};
