#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// On a grid of faint pictures laid over the equipment panel's slots, one a slot, in slot order:
// each shows what its slot takes while the slot is empty. The pictures cannot be the slots' own
// children, where the rules look for a slot's item as child 0, so the grid keeps itself on the
// slot container's place and cells.
class EquipmentSlotHints : public engine::Behaviour {
public:
    // Set in the scene: the panel's slot container.
    engine::Ref<engine::Object> slots;

protected:
    void onFrame() override;
};
