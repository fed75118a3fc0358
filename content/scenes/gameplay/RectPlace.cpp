/*
 * Reads a rectangle's five layout values, writes them back, or flips them left to right without
 * touching the original.
 */
#include "content/scenes/gameplay/RectPlace.h"

#include "engine/ui/RectTransform.h"

RectPlace RectPlace::of(const engine::RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(),
            rect.sizeDelta()};
}

void RectPlace::applyTo(engine::RectTransform& rect) const {
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
}

RectPlace RectPlace::mirrored() const {
    return {{1 - anchorMax.x, anchorMin.y},
            {1 - anchorMin.x, anchorMax.y},
            {1 - pivot.x, pivot.y},
            {-position.x, position.y},
            size};
}
