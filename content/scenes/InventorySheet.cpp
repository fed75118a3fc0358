#include "content/scenes/InventorySheet.h"

#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/CanvasChildren.h"

namespace {

// A rectangle's middle across, from the anchor it hangs from.
float sheetMiddleAcross(const engine::RectTransform& rect) {
    return rect.anchoredPosition().x + (0.5f - rect.pivot().x) * rect.size().x;
}

}  // namespace

float InventorySheet::tabsMiddle() const {
    const engine::Object* canvas = object().parent();
    const engine::Object* tabs = canvas ? canvas->child(canvas_children::kTabBar) : nullptr;
    const auto* rect = tabs ? tabs->get<engine::RectTransform>() : nullptr;
    // The panels and the tabs hang from the same anchor.
    return rect ? sheetMiddleAcross(*rect) : 0;
}

void InventorySheet::fit() {
    engine::Object* container = object().child(1);
    auto* grid = container ? container->get<engine::GridLayout>() : nullptr;
    auto* containerRect = container ? container->get<engine::RectTransform>() : nullptr;
    auto* rect = object().get<engine::RectTransform>();
    if (!grid || !containerRect || !rect)
        return;
    const float gridWidth = containerRect->sizeDelta().x;
    if (keepsEdgeByTabs && fittedGridWidth_ > 0 && gridWidth != fittedGridWidth_) {
        // The pivot holds the grid's middle, so the grid grows by half on either side of it.
        const float half = (gridWidth - fittedGridWidth_) / 2;
        const bool tabsRight = tabsMiddle() > sheetMiddleAcross(*rect);
        rect->setAnchoredPosition(rect->anchoredPosition() +
                                  engine::Vec2{tabsRight ? -half : half, 0});
    }
    fittedGridWidth_ = gridWidth;
    const float width = gridWidth + 2 * margin + side;
    const float height = header + grid->preferredHeight(gridWidth) + footer;
    rect->setSizeDelta({width, height});
    rect->setPivot({(margin + gridWidth / 2) / width, 1 - header / height});
    containerRect->setLocalPosition({0, 0});
}
