#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/Item.h"

// The item tooltip panel (tagged "Tooltip"): child 0 the background, child 1 the picture, child 2
// the name label, child 3 the description label. It starts hidden.
class Tooltip : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
    engine::Ref<engine::Object> tooltipTextName, tooltipTextDesc, tooltipImageIcon;
    // Lifts the tooltip above hotbar slots.
    std::int32_t tooltipHeight = 0;
    // A design value of the scene; the item interaction does not read it.
    std::int32_t tooltipWidth = 0;

    // Shows the item's picture, name and description.
    void activateTooltip();
    void deactivateTooltip();

protected:
    void onStart() override { deactivateTooltip(); }
};
