#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

class Inventory;

// A panel's close button: closes the parent panel.
class CloseInventory : public engine::Behaviour, public engine::PointerDownHandler {
public:
    engine::Ref<Inventory> inv;

    void onPointerDown(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
};
