#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Where a rectangle stands in its parent, as its anchors, pivot, position and size say, so a
// layout can be worked out afresh from the place it was built at.
struct RectPlace {
    engine::Vec2 anchorMin, anchorMax, pivot, position, size;

    static RectPlace of(const engine::RectTransform& rect);
    void applyTo(engine::RectTransform& rect) const;
    // The same place seen in a mirror standing upright in the parent's middle.
    RectPlace mirrored() const;
};
