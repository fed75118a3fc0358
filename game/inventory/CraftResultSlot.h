#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class CraftSystem;

// The crafting panel's result slot (the panel's child 3): shows the possible result at position
// `temp`; a secondary press on the shown icon crafts it (ConsumeItem).
class CraftResultSlot : public engine::Behaviour {
public:
    engine::Ref<CraftSystem> craftSystem;
    // Position in the panel's possibleItems of the result shown.
    std::int32_t temp = 0;
    engine::Ref<engine::Object> itemGameObject;

protected:
    // Makes the result icon: not draggable, hidden, its amount label placed as in the main
    // inventory.
    void onStart() override;
    void onFrame() override;
};
