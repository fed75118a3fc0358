#pragma once

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between min and max, set by code or by pressing and dragging along the slider's
// rectangle (min at the left edge, max at the right, or `endInset` units in from them). The value
// is always clamped (and rounded with whole numbers); value-changed handlers run only when it
// really changes.
class Slider : public Selectable, public DragHandler {
public:
    void setMinValue(float min);
    void setMaxValue(float max);
    void setWholeNumbers(bool whole);
    // Where the ends of the range stand in from the rectangle's left and right edges, in its
    // units: a knob drawn at the value then sits under the finger that drags it.
    void setEndInset(float units) { endInset_ = units; }
    // The end inset in effect on a rectangle `width` units wide: the one set, or none where it
    // would leave no travel. Looks that stand a knob at the value take it from here.
    float endInsetFor(float width) const { return 2 * endInset_ < width ? endInset_ : 0; }

    float value() const { return value_; }
    void setValue(float value);
    // For restoring a saved setting without running the handlers.
    void setValueWithoutNotify(float value) { value_ = constrain(value); }
    // Where value would sit along the range, 0..1.
    float normalizedValue() const;
    CallbackList<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    float constrain(float value) const;
    void setFromPointer(const PointerEvent& event);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float endInset_ = 0;
    float value_ = 0;
    CallbackList<float> onValueChanged_;
};

}  // namespace engine
