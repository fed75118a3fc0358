#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Item.h"

class Tooltip;

// Shows the tooltip at an item icon's bottom-right corner while the pointer rests on the icon;
// over the hotbar the tooltip opens above the slots.
class ShowTooltip : public engine::Behaviour,
                    public engine::PointerEnterHandler,
                    public engine::PointerExitHandler {
public:
    engine::Ref<Tooltip> tooltip;
    engine::Ref<engine::Object> tooltipGameObject;
    engine::Ref<engine::RectTransform> tooltipRectTransform, canvasRectTransform;
    std::shared_ptr<Item> item;

    void onPointerEnter(const engine::PointerEvent& event) override;
    void onPointerExit(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
};
