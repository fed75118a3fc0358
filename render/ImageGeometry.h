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

}  // namespace render
