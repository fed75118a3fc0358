#include "content/scenes/gameplay/TooltipStrip.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace {

// Canvas units between the strip and the top edge: none, so the strip ends where the panels'
// headers begin (the inventory's portrait there is a control).
constexpr float kGapToTopEdge = 0;

}  // namespace

void TooltipStrip::onFrame() {
    auto* rect = object().get<engine::RectTransform>();
    if (!rect)
        return;
    rect->setAnchors({0.5f, 1}, {0.5f, 1});
    rect->setPivot({0.5f, 1});
    rect->setAnchoredPosition({0, -kGapToTopEdge});
}
