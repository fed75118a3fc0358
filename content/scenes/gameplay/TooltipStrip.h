#pragma once

#include "engine/core/Behaviour.h"

// On the item tooltip: holds it in a strip along the top edge, between the vitals and the view
// controls and above the panels' headers, where it covers no slot, button or tab. The icon under
// the pointer moves it beside itself each time it shows.
class TooltipStrip final : public engine::Behaviour {
protected:
    void onFrame() override;
};
