#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Slider;
}  // namespace engine

// Shows the value of the slider on its object every frame (a saved setting is restored without
// notice, so the look cannot wait for a change): a two-position switch fills and ticks its chosen
// half, so the choice never rests on a shade alone; a range slider fills its groove up to the
// value and stands its knob there, pressed while a finger holds the slider.
class SliderLook : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
public:
    engine::Ref<engine::Image> fill;
    // The groove's part beyond the value, a child of the fill.
    engine::Ref<engine::Image> rest;
    engine::Ref<engine::Image> knob;
    engine::Ref<engine::Image> leftHalf, rightHalf;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    // The knob's centre stands at the slider's range ends (its end inset).
    void showKnob(const engine::Slider& slider, float share);

    std::shared_ptr<const engine::Sprite> chosenFace_, otherFace_;
    std::shared_ptr<const engine::Sprite> knobFace_, knobPressed_;
    bool held_ = false;
};

// Shows which of two halves is chosen: the chosen one a filled wooden face with a tick and light
// ink, the other a plain field with dark ink. Used by the switches and by pairs of buttons that
// act as one.
void showChosenHalf(engine::Image& half, bool chosen,
                    const std::shared_ptr<const engine::Sprite>& chosenFace,
                    const std::shared_ptr<const engine::Sprite>& otherFace);
