#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace render {

// One corner of a UI triangle: screen position and texture coordinate (v = 0 at the picture's
// top row).
struct UiCorner {
    engine::Vec2 position;
    engine::Vec2 uv;
};

// The triangles that show an image in its screen rectangle: the whole rectangle, or for a filled
// image the share given by its fill amount: from the left, from the bottom, or swept clockwise
// (radial 90 from the bottom-left corner starting upwards, radial 180 from the bottom edge
// starting at the left, radial 360 round the centre starting at the bottom).
std::vector<UiCorner> imageTriangles(const engine::Rect& screen, engine::ImageType type,
                                     engine::FillMethod method, float fillAmount);

// A sliced picture's edges: the share of the texture each border takes across and down, and
// the screen size it is drawn at (held to half the rectangle, so small rectangles stay whole).
struct SliceBorder {
    engine::Vec2 uvShare;
    float screen = 0;
};
// The nine pieces of a sliced picture: corners at their size, edges stretched along, the middle
// both ways; without the middle when `fillCenter` is off (a frame).
std::vector<UiCorner> slicedTriangles(const engine::Rect& screen, const SliceBorder& border,
                                      bool fillCenter);

// The corners mirrored in the rectangle's middle across each axis whose scale is negative: a
// picture drawn with a flipped scale shows its mirror image.
void mirrorCorners(std::vector<UiCorner>& corners, const engine::Rect& screen, engine::Vec2 scale);

// The corners turned about `centre` by `radians` counter-clockwise.
void rotateCorners(std::vector<UiCorner>& corners, engine::Vec2 centre, float radians);

}  // namespace render
