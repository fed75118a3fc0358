#include "game/services/playerkit/MoveStickView.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

void MoveStickView::onStart() {
    restPosition_ = object().get<engine::RectTransform>()->anchoredPosition();
    input_.attach(engine());
}

void MoveStickView::onFrame() {
    input_.attach(engine());
    input_.update();
    auto& ring = *object().get<engine::RectTransform>();
    engine::RectTransform* knobRect = knob ? knob->get<engine::RectTransform>() : nullptr;
    const auto touch = input_.stickTouch();
    const engine::Object* parent = object().parent();
    const engine::RectTransform* area = parent ? parent->get<engine::RectTransform>() : nullptr;
    const auto centre = touch && area ? area->screenToLocal(touch->start) : std::nullopt;
    if (!centre) {
        if (!rested_) {
            ring.setAnchoredPosition(restPosition_);
            if (knobRect)
                knobRect->setAnchoredPosition({});
            rested_ = true;
        }
        return;
    }
    // The rest is where the ring stands when a finger comes down: the display may have moved it
    // (the player's hand and size options).
    if (rested_)
        restPosition_ = ring.anchoredPosition();
    rested_ = false;
    ring.setLocalPosition(*centre);
    if (!knobRect)
        return;
    // The finger's offset in the ring's own units, held to the travel.
    const auto finger = ring.screenToLocal(touch->position);
    engine::Vec2 offset = finger ? *finger : engine::Vec2{};
    const float length = offset.length();
    if (length > travel())
        offset = offset * (travel() / length);
    knobRect->setAnchoredPosition(offset);
}
