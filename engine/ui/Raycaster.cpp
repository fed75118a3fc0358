/*
 * Finds the topmost widget that catches a screen point by searching in reverse drawing order:
 * canvases last to first, children last to first, and an object itself only after its children
 * have missed. hitInChildren places each child and hands it to hitInTree, which calls back into
 * hitInChildren for the next level. Frames are worked out on the way down, each from its parent's,
 * so no widget has to climb to the canvas again. The HitParts gathered for a child serve both to
 * place it and to test it.
 */
#include "engine/ui/Raycaster.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHitGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// What the hit test needs of one object, gathered in one pass over its components.
struct HitParts {
    const RectTransform* rect = nullptr;
    const GridLayout* grid = nullptr;
    bool catchesPointer = false;
    bool hidesSubtree = false;
};

enum class Part { Rect, Grid, HitGroup, Graphic, Other };

// Pointer hits run for every pointer event over every widget, so what part a concrete component
// type plays is worked out once per type.
Part partOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, Part> known;
    // One lookup both finds and inserts: a new type starts as Other and stays so when no cast
    // below matches. The map is per thread, so it needs no lock.
    const auto [it, fresh] = known.try_emplace(&typeid(component), Part::Other);
    if (fresh) {
        if (dynamic_cast<const RectTransform*>(&component))
            it->second = Part::Rect;
        else if (dynamic_cast<const GridLayout*>(&component))
            it->second = Part::Grid;
        else if (dynamic_cast<const PointerHitGroup*>(&component))
            it->second = Part::HitGroup;
        else if (dynamic_cast<const Graphic*>(&component))
            it->second = Part::Graphic;
    }
    return it->second;
}

HitParts hitPartsOf(const Object& object) {
    HitParts parts;
    for (const auto& c : object.components()) {
        const Component* component = c.get();
        switch (partOf(*component)) {
            case Part::Rect:
                parts.rect = static_cast<const RectTransform*>(component);
                break;
            case Part::Grid:
                // A disabled grid is left out, so the children fall back to their anchors, as they
                // do in RectTransform::resolve.
                if (component->enabled())
                    parts.grid = static_cast<const GridLayout*>(component);
                break;
            case Part::HitGroup: {
                const auto* group = static_cast<const PointerHitGroup*>(component);
                // Accumulated with or, so one enabled group that lets hits through hides the
                // subtree whatever other groups the object has.
                parts.hidesSubtree =
                    parts.hidesSubtree || (group->enabled() && !group->blocksPointerHits());
                break;
            }
            case Part::Graphic:
                if (static_cast<const Graphic*>(component)->catchesPointer())
                    parts.catchesPointer = true;
                break;
            case Part::Other:
                break;
        }
    }
    return parts;
}

Object* hitInTree(Object& object, const RectFrame& frame, const HitParts& parts, Vec2 point);

Object* hitInChildren(const Object& parent, const RectFrame& frame, const GridLayout* grid,
                      Vec2 point) {
    // Cells are numbered over active children in order; walking backwards counts down.
    std::size_t cell = 0;
    GridLayout::Cells cells;
    if (grid) {
        cells = grid->cells(frame.local);
        // With children A, B (inactive) and C the count starts at 2, so C takes cell 1 and A takes
        // cell 0.
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            if (parent.child(i)->activeSelf())
                ++cell;
        }
    }
    for (std::size_t i = parent.childCount(); i-- > 0;) {
        Object& child = *parent.child(i);
        if (!child.activeSelf())
            continue;
        // Counted down before the skips below: an active child that is hidden or has no
        // RectTransform still uses up its cell, and counting later would shift its earlier
        // siblings.
        if (grid)
            --cell;
        const HitParts parts = hitPartsOf(child);
        if (parts.hidesSubtree || !parts.rect)
            continue;
        const ChildPlacement placement = grid ? placeInCell(cells.at(cell), *parts.rect)
                                              : placeByAnchors(frame.local, *parts.rect);
        const RectFrame childSpace = childFrame(frame, *parts.rect, placement);
        if (Object* found = hitInTree(child, childSpace, parts, point))
            return found;
    }
    return nullptr;
}

Object* hitInTree(Object& object, const RectFrame& frame, const HitParts& parts, Vec2 point) {
    // Children are searched without first testing this object's own frame, so a child that sticks
    // out of its parent can still be hit there.
    if (Object* found = hitInChildren(object, frame, parts.grid, point))
        return found;
    return parts.catchesPointer && frame.containsScreenPoint(point) ? &object : nullptr;
}

}  // namespace

Object* raycastCanvas(const Canvas& canvas, Vec2 screenPoint) {
    Object& root = canvas.object();
    // Ancestors of the canvas matter only here; below the root, activeSelf is enough because the
    // walk never enters an inactive branch.
    if (!root.activeInHierarchy())
        return nullptr;
    const HitParts parts = hitPartsOf(root);
    if (parts.hidesSubtree)
        return nullptr;
    return hitInTree(root, canvas.rootFrame(), parts, screenPoint);
}

Object* raycastCanvases(const std::vector<Canvas*>& bottomFirst, Vec2 screenPoint) {
    for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
        if (Object* found = raycastCanvas(**it, screenPoint))
            return found;
    }
    return nullptr;
}

}  // namespace engine
