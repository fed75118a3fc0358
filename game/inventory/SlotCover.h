#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Inventory;

// A cover over a slot that keeps its size equal to the panel's slot size.
class SlotCover : public engine::Behaviour {
public:
    // The Inventory of the fourth ancestor.
    engine::Ref<Inventory> inv;
    engine::Ref<engine::RectTransform> rT;

protected:
    void onStart() override;
    void onFrame() override;
};
