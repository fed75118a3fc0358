/*
 * Paints three signs as outlined shapes, in coordinates where y grows downward. Each function
 * works from back to front, so the order of its calls decides what covers what, and the gleam goes
 * on last. Nothing is kept between calls apart from what lands on the canvas.
 */
#include "content/pictures/VitalPictures.h"

#include "content/pictures/Sketch.h"

namespace pictures {

void drawHeart(PictureCanvas& canvas) {
    constexpr Colour kRed = rgb(214, 69, 69);
    // The outline starts at the bottom tip, (32, 58), and the notch between the lobes dips to (32,
    // 16).
    canvas.outlined(polygon({{32, 58},
                             {8, 34},
                             {5, 22},
                             {9, 12},
                             {18, 7},
                             {27, 9},
                             {32, 16},
                             {37, 9},
                             {46, 7},
                             {55, 12},
                             {59, 22},
                             {56, 34}}),
                    Paint::linear({0, 7}, lighter(kRed, 0.25f), {0, 58}, darker(kRed, 0.3f)), 2.0f);
    drawGleam(canvas, {19, 20}, 7, 4);
}

void drawFood(PictureCanvas& canvas) {
    constexpr Colour kRoast = rgb(200, 120, 55);
    constexpr Colour kBone = rgb(245, 235, 215);
    // The bone goes down before the meat, whose ellipse around (26, 26) then covers the shaft's
    // inner end at (34, 34).
    canvas.outlined(segment({34, 34}, {52, 52}, 7), kBone, 1.5f);
    for (const Point& knob : {Point{50, 57}, Point{57, 50}})
        canvas.outlined(circle(knob, 5), kBone, 1.5f);
    canvas.outlined(ellipse({26, 26}, 20, 15, 0.785f), Paint::shaded({22, 22}, 20, kRoast), 2.0f);
    drawGleam(canvas, {19, 18}, 7, 4, 0.4f);
}

void drawWaterDrop(PictureCanvas& canvas) {
    constexpr Colour kWater = rgb(58, 134, 255);
    // The gradient's ends differ only in x, so the shading runs from left to right.
    canvas.outlined(polygon({{32, 4},
                             {44, 22},
                             {50, 34},
                             {50, 44},
                             {44, 54},
                             {32, 60},
                             {20, 54},
                             {14, 44},
                             {14, 34},
                             {20, 22}}),
                    Paint::linear({14, 0}, lighter(kWater, 0.3f), {50, 0}, darker(kWater, 0.25f)),
                    2.0f);
    drawGleam(canvas, {24, 40}, 4, 7);
}

}  // namespace pictures
