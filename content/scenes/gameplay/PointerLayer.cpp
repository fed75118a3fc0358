// What follows the pointer above the panels: the item tooltip and the container a dragged icon
// rides in.
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/inventory/Tooltip.h"

namespace {

constexpr std::int32_t kTooltipHeight = 60;

void buildTooltip(engine::Object& canvas) {
    engine::Object& tip = ui_parts::area(canvas, "Tooltip", {{0.5f, 0.5f}, {0.5f, 0.5f}});
    tip.get<engine::RectTransform>()->setSizeDelta({220, static_cast<float>(kTooltipHeight)});
    tip.setTag("Tooltip");
    gameplay_widgets::decoration(tip, "Background", {{0, 0}, {1, 1}}, 0.1f);
    gameplay_widgets::decoration(tip, "Picture", {{0.02f, 0.1f}, {0.25f, 0.9f}}, 1.0f);
    gameplay_widgets::valueText(tip, "Name", {{0.28f, 0.55f}, {0.98f, 0.95f}});
    gameplay_widgets::valueText(tip, "Description", {{0.28f, 0.05f}, {0.98f, 0.55f}});
    // It opens beside the hovered icon and must not catch the drop of a dragged one.
    tip.add<engine::PointerHitGroup>().setBlocksPointerHits(false);
    auto& view = tip.add<Tooltip>();
    view.tooltipHeight = kTooltipHeight;
    view.tooltipImageIcon = tip.child(1);
    view.tooltipTextName = tip.child(2);
    view.tooltipTextDesc = tip.child(3);
}

}  // namespace

void buildPointerLayer(GamePlayParts& parts) {
    buildTooltip(parts.canvas);
    ui_parts::area(parts.canvas, "DraggingItem", {{0, 0}, {1, 1}}).setTag("DraggingItem");
}
