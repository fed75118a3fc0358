#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, placed inside its parent's rectangle up to a root Canvas.
// Anchors (0..1 of the parent's rectangle) pick the reference area; the size is the anchor span
// plus sizeDelta; the pivot (0..1 of the own rectangle) sits at the anchors' reference point plus
// anchoredPosition. Scale is the object's transform scale, so a flip through the transform shows
// here too. A GridLayout on the parent places and sizes its active children instead.
// Screen coordinates are pixels with the origin at the bottom-left and y up.
// Nothing is cached: every query walks up to the canvas, so answers are never stale.
class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 localScale() const;
    void setLocalScale(Vec2 s);

    // The pivot's place in the parent's local space (whose origin is the parent's pivot).
    Vec2 localPosition() const;
    // Moves the pivot there by changing anchoredPosition.
    void setLocalPosition(Vec2 p);
    // Own rectangle in local units, origin at the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size; }

    // Screen placement; empty when the object is not under a Canvas.
    std::optional<RectFrame> screenFrame() const;
    std::optional<Rect> screenRect() const;
    // Corners on screen: bottom-left, top-left, top-right, bottom-right.
    std::optional<std::array<Vec2, 4>> screenCorners() const;
    // A screen point in this rectangle's local units (origin at the pivot); empty off-canvas or
    // when a zero scale collapses the rectangle.
    std::optional<Vec2> screenToLocal(Vec2 screen) const;
    bool containsScreenPoint(Vec2 screen) const;

    // The root canvas this rectangle is drawn on, or nullptr.
    Canvas* rootCanvas() const;

private:
    struct Placement {
        RectFrame frame;
        // The pivot's place and the parent's rectangle, both in the parent's local units.
        Vec2 pivotPosition;
        Rect parentRect;
        bool onCanvas = false;
    };
    Placement resolve() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

// Where a child's pivot lies in its parent's local units, and the child's size.
struct ChildPlacement {
    Vec2 pivotPosition;
    Vec2 size;
};
// By the child's own anchors inside the parent's rectangle (parent's local units).
ChildPlacement placeByAnchors(const Rect& parentRect, const RectTransform& child);
// Filling a layout cell given in the parent's local units.
ChildPlacement placeInCell(const Rect& cell, const RectTransform& child);
RectFrame childFrame(const RectFrame& parent, const RectTransform& child,
                     const ChildPlacement& placement);

}  // namespace engine
