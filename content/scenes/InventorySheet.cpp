#include "content/scenes/InventorySheet.h"

#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

void InventorySheet::fit() {
    engine::Object* container = object().child(1);
    auto* grid = container ? container->get<engine::GridLayout>() : nullptr;
    auto* containerRect = container ? container->get<engine::RectTransform>() : nullptr;
    auto* rect = object().get<engine::RectTransform>();
    if (!grid || !containerRect || !rect)
        return;
    const float gridWidth = containerRect->sizeDelta().x;
    if (keepsRightEdge && fittedGridWidth_ > 0 && gridWidth != fittedGridWidth_)
        rect->setAnchoredPosition(rect->anchoredPosition() -
                                  engine::Vec2{(gridWidth - fittedGridWidth_) / 2, 0});
    fittedGridWidth_ = gridWidth;
    const float width = gridWidth + 2 * margin + side;
    const float height = header + grid->preferredHeight(gridWidth) + footer;
    rect->setSizeDelta({width, height});
    rect->setPivot({(margin + gridWidth / 2) / width, 1 - header / height});
    containerRect->setLocalPosition({0, 0});
}
