#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace render {

// Whole pixels of a framebuffer, counted from its lower left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels whose centres lie inside `area` (in units that `scale` turns into pixels), less
// `margin` pixels on every side; none when nothing is left.
std::optional<PixelRect> pixelsInside(const engine::Rect& area, engine::Vec2 scale, int margin);

// The rest of a width×height framebuffer once the covered rectangles are taken out, as
// rectangles that neither overlap nor leave a pixel out.
std::vector<PixelRect> uncoveredParts(int width, int height, const std::vector<PixelRect>& covered);

}  // namespace render
