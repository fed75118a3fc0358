/*
 * Paints each control as a stack of fills in coordinates that run from 0 to 64. Later fills cover
 * earlier ones, so backgrounds and shadows come first and marks and gleams last. The functions
 * keep no state, and the caller sets the canvas's view beforehand.
 */
#include "content/pictures/ControlPictures.h"

#include <utility>

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

constexpr Colour kPadTint = rgb(30, 40, 50, 0.35f);
constexpr Colour kPadRim = rgb(235, 240, 245, 0.75f);
constexpr Colour kKnob = rgb(225, 230, 236);
}  // namespace

void drawStickPad(PictureCanvas& canvas) {
    canvas.fill(circle({32, 32}, 30), kPadTint);
    canvas.fill(ring({32, 32}, 29, 2.5f), kPadRim);
    canvas.fill(ring({32, 32}, 18, 1), withAlpha(kPadRim, 0.3f));
    // Small triangles just inside the rim: up, right, down, left.
    const Colour mark = withAlpha(kPadRim, 0.85f);
    canvas.fill(polygon({{32, 6}, {37, 12}, {27, 12}}), mark);
    canvas.fill(polygon({{58, 32}, {52, 37}, {52, 27}}), mark);
    canvas.fill(polygon({{32, 58}, {27, 52}, {37, 52}}), mark);
    canvas.fill(polygon({{6, 32}, {12, 27}, {12, 37}}), mark);
}

void drawStickKnob(PictureCanvas& canvas) {
    // The shadow is a see-through circle pushed 1 right and 3 down, painted first so that it shows
    // only past the knob's lower right edge.
    canvas.fill(circle({33, 35}, 28), rgb(0, 0, 0, 0.25f));
    canvas.outlined(circle({32, 32}, 27), Paint::shaded({32, 32}, 27, kKnob), 2.0f);
    canvas.fill(ring({32, 32}, 18, 1.5f), withAlpha(darker(kKnob, 0.3f), 0.6f));
    drawGleam(canvas, {24, 22}, 9, 5);
}

void drawBarArrow(PictureCanvas& canvas) {
    constexpr Colour kArrow = rgb(70, 90, 110);
    canvas.outlined(polygon({{40, 8}, {52, 18}, {34, 32}, {52, 46}, {40, 56}, {14, 32}}),
                    Paint::linear({0, 8}, lighter(kArrow, 0.3f), {0, 56}, darker(kArrow, 0.2f)),
                    2.0f);
}

void drawCloseCross(PictureCanvas& canvas) {
    canvas.fill(roundedRect({4, 4}, {60, 60}, 8), rgb(150, 60, 55));
    for (const auto& [from, to] :
         {std::pair<Point, Point>{{20, 20}, {44, 44}}, {{44, 20}, {20, 44}}})
        canvas.fill(segment(from, to, 7), rgb(250, 245, 240));
}

void drawButtonFace(PictureCanvas& canvas) {
    // The flat grey of the other buttons, with a faint edge.
    canvas.fill(roundedRect({0, 0}, {64, 64}, 3), rgb(190, 190, 190));
    // Inset by 1.5 on each side, so what stays visible of the darker square below is the edge.
    canvas.fill(roundedRect({1.5f, 1.5f}, {62.5f, 62.5f}, 2), rgb(217, 217, 217));
}

}  // namespace pictures
