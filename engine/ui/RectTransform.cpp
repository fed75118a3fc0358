/*
 * Works out where a rectangle lies by recursing up to the topmost object in an unbroken chain of
 * RectTransforms, then composing one frame per level on the way back down. The position, size and
 * screen queries all go through resolve(), so each costs a walk as long as the object is deep.
 * placeByAnchors, placeInCell and childFrame hold the arithmetic and are shared with the
 * raycaster, which keeps hit tests in agreement with these queries.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"

namespace engine {

namespace {

Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) {
    return {lerp(a.x, b.x, t.x), lerp(a.y, b.y, t.y)};
}

Vec2 anchorPoint(const Rect& parentRect, Vec2 anchor) {
    return parentRect.min + scaled(anchor, parentRect.size);
}

// The point anchoredPosition is measured from, in the parent's local units.
Vec2 anchorReference(const Rect& parentRect, const RectTransform& child) {
    // The pivot picks the point between the two anchors on each axis. In a parent spanning -100 to
    // 100, anchors 0 and 1 with pivot 0.25 give -50.
    return lerp2(anchorPoint(parentRect, child.anchorMin()),
                 anchorPoint(parentRect, child.anchorMax()), child.pivot());
}

}  // namespace

ChildPlacement placeByAnchors(const Rect& parentRect, const RectTransform& child) {
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give a width of 180. When both
    // anchors coincide the span is zero and sizeDelta is the whole size.
    const Vec2 span =
        anchorPoint(parentRect, child.anchorMax()) - anchorPoint(parentRect, child.anchorMin());
    return {anchorReference(parentRect, child) + child.anchoredPosition(),
            span + child.sizeDelta()};
}

// The child's anchors, anchoredPosition and sizeDelta play no part in a cell. Its pivot still
// does, because the child's local units are measured from it.
ChildPlacement placeInCell(const Rect& cell, const RectTransform& child) {
    return {cell.min + scaled(child.pivot(), cell.size), cell.size};
}

RectFrame childFrame(const RectFrame& parent, const RectTransform& child,
                     const ChildPlacement& placement) {
    // The child's own scale affects its contents but not where its pivot lands, which uses the
    // parent's scale alone. A size of 100 with pivot 0.5 gives a local rectangle from -50 to 50.
    return {parent.toScreen(placement.pivotPosition),
            scaled(parent.scale, child.localScale()),
            {scaled(child.pivot(), placement.size) * -1.0f, placement.size}};
}

Vec2 RectTransform::localScale() const {
    const Vec3 s = object().transform().localScale();
    return {s.x, s.y};
}

void RectTransform::setLocalScale(Vec2 s) {
    // The z scale is read back first so that setting the two UI axes leaves it unchanged.
    const float z = object().transform().localScale().z;
    object().transform().setLocalScale({s.x, s.y, z});
}

RectTransform::Placement RectTransform::resolve() const {
    const Object& self = object();
    Object* parent = self.parent();
    const RectTransform* parentRect = parent ? parent->get<RectTransform>() : nullptr;
    if (!parentRect) {
        // A Canvas counts only here, at the top of the chain. Its frame comes from rootFrame(),
        // not from this object's anchors.
        if (const auto* canvas = self.get<Canvas>()) {
            const RectFrame frame = canvas->rootFrame();
            return {frame, frame.origin, {}, true};
        }
        // Not on a canvas: measured from an empty parent at the origin, so sizes still read.
        const ChildPlacement placement = placeByAnchors({}, *this);
        return {childFrame({}, *this, placement), placement.pivotPosition, {}, false};
    }
    const Placement up = parentRect->resolve();
    const Rect& container = up.frame.local;
    const auto* grid = parent->get<GridLayout>();
    // Cells are numbered over active children, so an inactive one has no cell and is placed by its
    // anchors.
    const ChildPlacement placement =
        grid && grid->enabled() && self.activeSelf()
            ? placeInCell(grid->cellRect(grid->cellIndexOf(self), container), *this)
            : placeByAnchors(container, *this);
    return {childFrame(up.frame, *this, placement), placement.pivotPosition, container,
            up.onCanvas};
}

Vec2 RectTransform::localPosition() const {
    return resolve().pivotPosition;
}

void RectTransform::setLocalPosition(Vec2 p) {
    // Inverts placeByAnchors, where the pivot is the reference plus anchoredPosition: with the
    // reference at 40, moving to 100 stores 60.
    anchoredPosition_ = p - anchorReference(resolve().parentRect, *this);
}

Rect RectTransform::rect() const {
    return resolve().frame.local;
}

std::optional<RectFrame> RectTransform::screenFrame() const {
    const Placement placement = resolve();
    if (!placement.onCanvas)
        return std::nullopt;
    return placement.frame;
}

std::optional<Rect> RectTransform::screenRect() const {
    const auto frame = screenFrame();
    if (!frame)
        return std::nullopt;
    return frame->screenRect();
}

std::optional<std::array<Vec2, 4>> RectTransform::screenCorners() const {
    const auto frame = screenFrame();
    if (!frame)
        return std::nullopt;
    const Rect& r = frame->local;
    return std::array<Vec2, 4>{frame->toScreen(r.min), frame->toScreen({r.min.x, r.max().y}),
                               frame->toScreen(r.max()), frame->toScreen({r.max().x, r.min.y})};
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 screen) const {
    const auto frame = screenFrame();
    if (!frame)
        return std::nullopt;
    return frame->toLocal(screen);
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    const auto frame = screenFrame();
    return frame && frame->containsScreenPoint(screen);
}

Canvas* RectTransform::rootCanvas() const {
    const Object* top = &object();
    // Stops at the same object as the recursion in resolve(); a Canvas further down the chain is
    // not returned.
    while (top->parent() && top->parent()->get<RectTransform>())
        top = top->parent();
    return top->get<Canvas>();
}

}  // namespace engine
