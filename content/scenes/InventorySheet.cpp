#include "content/scenes/InventorySheet.h"

#include "content/InventoryTemplates.h"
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
    const float height = kInventoryPanelHeader + grid->preferredHeight(gridWidth) + footer;
    rect->setSizeDelta({gridWidth + 2 * kInventorySheetMargin, height});
    rect->setPivot({0.5f, 1 - kInventoryPanelHeader / height});
    containerRect->setLocalPosition({0, 0});
}
