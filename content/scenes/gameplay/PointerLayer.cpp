// What follows the pointer above the panels: the item tooltip and the container a dragged icon
// rides in.
#include "content/scenes/Theme.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayWidgets.h"
#include "content/scenes/gameplay/TooltipStrip.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/inventory/Tooltip.h"

namespace {

// A strip along the top edge, between the vitals and the view controls and above the panels'
// headers: there the tooltip covers no slot, button or tab, wherever the pressed icon is.
constexpr std::int32_t kTooltipHeight = 56;
constexpr float kTooltipWidth = 400;
constexpr int kFontSize = 14;

void buildTooltip(engine::Object& canvas) {
    engine::Object& tip = ui_parts::area(canvas, "Tooltip", {{0.5f, 1}, {0.5f, 1}});
    auto& rect = *tip.get<engine::RectTransform>();
    rect.setSizeDelta({kTooltipWidth, static_cast<float>(kTooltipHeight)});
    tip.setTag("Tooltip");
    theme::dressSheet(gameplay_widgets::decoration(tip, "Background", {{0, 0}, {1, 1}}, 1));
    gameplay_widgets::decoration(tip, "Picture", {{0.02f, 0.1f}, {0.13f, 0.9f}}, 1.0f);
    engine::Text& name = gameplay_widgets::valueText(tip, "Name", {{0.15f, 0.6f}, {0.98f, 0.95f}});
    name.setColor(theme::kInk);
    name.setFontSize(kFontSize);
    engine::Text& description =
        gameplay_widgets::valueText(tip, "Description", {{0.15f, 0.05f}, {0.98f, 0.6f}});
    description.setColor(theme::kInk);
    description.setFontSize(kFontSize);
    // It must not catch the drop of a dragged icon.
    tip.add<engine::PointerHitGroup>().setBlocksPointerHits(false);
    auto& view = tip.add<Tooltip>();
    view.tooltipHeight = kTooltipHeight;
    view.tooltipImageIcon = tip.child(1);
    view.tooltipTextName = tip.child(2);
    view.tooltipTextDesc = tip.child(3);
    tip.add<TooltipStrip>();
}

}  // namespace

void buildPointerLayer(GamePlayParts& parts) {
    buildTooltip(parts.canvas);
    ui_parts::area(parts.canvas, "DraggingItem", {{0, 0}, {1, 1}}).setTag("DraggingItem");
}
