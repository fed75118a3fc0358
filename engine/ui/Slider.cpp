/*
 * Keeps a value within a range and lets the pointer move it. Changing a bound or the rounding runs
 * the current value through setValue() again, so those setters can also notify handlers. Press and
 * drag share setFromPointer(), which turns a screen position into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::setMinValue(float min) {
    min_ = min;
    setValue(value_);
}

void Slider::setMaxValue(float max) {
    max_ = max;
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

float Slider::constrain(float value) const {
    // NaN would pass through the clamp and never compare equal to the stored value, so the current
    // value is kept.
    if (std::isnan(value))
        return value_;
    // A range given upside down still holds the value between its two ends.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    const float clamped = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::setValue(float value) {
    const float constrained = constrain(value);
    if (constrained == value_)
        return;
    // Stored before the handlers run, so one that reads value() sees the new value.
    value_ = constrained;
    onValueChanged_.raise(value_);
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0 : clamp01((value_ - min_) / (max_ - min_));
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    setFromPointer(event);
}

void Slider::onDrag(const PointerEvent& event) {
    setFromPointer(event);
}

void Slider::setFromPointer(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !isInteractable())
        return;
    const auto* rect = object().get<RectTransform>();
    const auto frame = rect ? rect->screenFrame() : std::nullopt;
    if (!frame)
        return;
    const float inset = endInsetFor(frame->local.size.x);
    const float travel = frame->local.size.x - 2 * inset;
    if (travel <= 0)
        return;
    const auto local = frame->toLocal(event.position);
    if (!local)
        return;
    // On a width of 200 with an inset of 10 the travel is 180, so a press 55 units from the left
    // edge gives 0.25.
    const float t = clamp01((local->x - frame->local.min.x - inset) / travel);
    setValue(lerp(min_, max_, t));
}

}  // namespace engine
