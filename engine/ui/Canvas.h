#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of a UI tree, drawn over the screen. Its object's rectangle covers the whole screen in
// canvas units: screen pixels divided by the scale factor, which grows with the screen against
// the reference resolution (blended between width and height by matchWidthOrHeight, 0 = width).
// No reference resolution means one unit per pixel. The platform sets the screen size.
// A Canvas counts as a root when its object's parent has no RectTransform; one further down is
// placed like any other rectangle. Once created it signs in with the event system.
class Canvas final : public Component {
public:
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    void setMatchWidthOrHeight(float match) { match_ = clamp01(match); }
    // Canvases draw in ascending sort order; see inDrawOrder for equal ones.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    // How much larger than their own size the labels are drawn (the player's text size); a label
    // grows only as far as its rectangle holds it, never below its own size.
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale < 1 ? 1 : scale; }
    // Labels drawn pure black or white, whichever their own colour is nearer, and the dark
    // see-through plates behind them solid.
    bool highContrast() const { return highContrast_; }
    void setHighContrast(bool on) { highContrast_ = on; }

    float scaleFactor() const;
    bool isRoot() const;
    // The canvas rectangle on screen; its local origin is the pivot of the object's rectangle.
    RectFrame rootFrame() const;

protected:
    void onCreate() override;

private:
    Vec2 screenSize_{1280, 720};
    Vec2 referenceResolution_{};
    float match_ = 0;
    int sortOrder_ = 0;
    float textScale_ = 1;
    bool highContrast_ = false;
};

// The active root canvases among these, bottom first: by sort order, then the active scene's
// before those kept across scenes, then hierarchy order. The renderer draws in this order and hit
// tests go the other way.
std::vector<Canvas*> inDrawOrder(std::vector<Canvas*> canvases);

}  // namespace engine
