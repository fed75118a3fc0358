#include "content/scenes/SliderLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace {

constexpr engine::Color kChosen{1, 1, 1, 1};
constexpr engine::Color kNotChosen{0.62f, 0.62f, 0.62f, 1};

}  // namespace

void SliderLook::onFrame() {
    const auto* slider = object().get<engine::Slider>();
    if (!slider)
        return;
    const float share = slider->normalizedValue();
    if (auto* bar = fill.get())
        bar->setFillAmount(share);
    const bool rightChosen = share >= 0.5f;
    if (auto* half = leftHalf.get())
        half->setColor(rightChosen ? kNotChosen : kChosen);
    if (auto* half = rightHalf.get())
        half->setColor(rightChosen ? kChosen : kNotChosen);
    if (auto* mark = leftMark.get())
        mark->setActive(!rightChosen);
    if (auto* mark = rightMark.get())
        mark->setActive(rightChosen);
}
