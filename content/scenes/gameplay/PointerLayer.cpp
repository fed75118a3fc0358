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

// Room for the longest description (four lines at reading size) under the name.
constexpr std::int32_t kTooltipHeight = 100;
constexpr float kTooltipWidth = 300;
constexpr int kDescriptionFontSize = 14;
// Light text on the dark sheet.
constexpr engine::Color kNameColour{1, 1, 1, 1};
constexpr engine::Color kDescriptionColour{0.85f, 0.85f, 0.85f, 1};

void buildTooltip(engine::Object& canvas) {
    engine::Object& tip = ui_parts::area(canvas, "Tooltip", {{0.5f, 0.5f}, {0.5f, 0.5f}});
    auto& rect = *tip.get<engine::RectTransform>();
    rect.setSizeDelta({kTooltipWidth, static_cast<float>(kTooltipHeight)});
    // It hangs from the point it is put at (the hovered icon's bottom-right corner), so it opens
    // beside the icon instead of over it.
    rect.setPivot({0, 1});
    tip.setTag("Tooltip");
    gameplay_widgets::decoration(tip, "Background", {{0, 0}, {1, 1}}, 0.1f);
    gameplay_widgets::decoration(tip, "Picture", {{0.02f, 0.1f}, {0.25f, 0.9f}}, 1.0f);
    gameplay_widgets::valueText(tip, "Name", {{0.28f, 0.7f}, {0.98f, 0.97f}}).setColor(kNameColour);
    engine::Text& description =
        gameplay_widgets::valueText(tip, "Description", {{0.28f, 0.04f}, {0.98f, 0.7f}});
    description.setColor(kDescriptionColour);
    description.setFontSize(kDescriptionFontSize);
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
