#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Something a UI object draws (a picture or a label). Only objects with a graphic can catch the
// pointer, and only while the graphic is a raycast target.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }
    // Active, enabled and a raycast target: the pointer may stop here.
    bool catchesPointer() const { return raycastTarget_ && isActiveAndEnabled(); }

protected:
    explicit Graphic(Color color) : color_(color) {}

private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace engine
