#pragma once

#include <initializer_list>
#include <vector>

#include "content/pictures/PictureCanvas.h"

// Shape helpers the drawings share: frames along a slanted object, and parts that recur
// (highlights, leaves, rocks, flames, stitches).
namespace pictures {

// A frame along a line from a to b: u runs from 0 at a to 1 at b, v is sideways in drawing
// units (positive to the right of the direction of travel). Slanted tools are drawn in it.
struct Axis {
    Point a, b;
    Point at(float u, float v) const;
    std::vector<Point> points(std::initializer_list<Point> uv) const;
};

// A soft white gleam.
void drawGleam(PictureCanvas& canvas, Point centre, float rx, float ry, float alpha = 0.55f);
// A pointed leaf from its base to its tip, with a midrib.
void drawLeaf(PictureCanvas& canvas, Point base, Point tip, float width, Colour colour);
// An irregular rock, lit from the top left.
void drawRock(PictureCanvas& canvas, Point centre, float size, Colour colour);
// A flame standing on `base`, `height` tall.
void drawFlame(PictureCanvas& canvas, Point base, float height);
// A dashed line of stitches from a to b.
void drawStitches(PictureCanvas& canvas, Point a, Point b, int count, Colour colour);

}  // namespace pictures
