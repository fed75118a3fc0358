#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"

// Shows the value of the slider on its object every frame (a saved setting is restored without
// notice, so the look cannot wait for a change): a two-position switch fills and ticks its chosen
// half, so the choice never rests on a shade alone; a range slider fills its bar up to the value.
class SliderLook : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> leftHalf, rightHalf;

protected:
    void onStart() override;
    void onFrame() override;

private:
    std::shared_ptr<const engine::Sprite> chosenFace_, otherFace_;
};

// Shows which of two halves is chosen: the chosen one a filled wooden face with a tick and light
// ink, the other a plain field with dark ink. Used by the switches and by pairs of buttons that
// act as one.
void showChosenHalf(engine::Image& half, bool chosen,
                    const std::shared_ptr<const engine::Sprite>& chosenFace,
                    const std::shared_ptr<const engine::Sprite>& otherFace);
