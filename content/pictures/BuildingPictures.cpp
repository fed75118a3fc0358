/*
 * Paints the shelter, the tanning rack and the boat from flat polygons and thick line segments in
 * the 64-unit square. Each picture is built back to front, as later shapes cover earlier ones. A
 * shared helper shades the larger parts from top to bottom, and fixed palette colours keep the
 * wood and canvas alike across the three.
 */
#include "content/pictures/BuildingPictures.h"

#include <utility>

#include "content/pictures/Palette.h"
#include "content/pictures/Sketch.h"

namespace pictures {

using namespace palette;

namespace {

Paint downward(float top, Colour from, float bottom, Colour to) {
    return Paint::linear({0, top}, from, {0, bottom}, to);
}

}  // namespace

void drawShelter(PictureCanvas& canvas) {
    // A lean-to of canvas on poles, its door flap open.
    canvas.outlined(polygon({{4, 54}, {32, 10}, {60, 54}}),
                    downward(10, lighter(kSand, 0.2f), 54, kSandDeep), 2.0f);
    // A see-through layer over the right part of the canvas puts that side in shade. It must
    // follow the canvas and precede the door.
    canvas.fill(polygon({{32, 10}, {60, 54}, {46, 54}}), withAlpha(kWood, 0.35f));
    canvas.outlined(polygon({{24, 54}, {32, 30}, {40, 54}}), kWoodDark, 1.2f);
    for (const Point top : {Point{30, 6}, Point{34, 6}})
        canvas.fill(segment({32, 12}, top, 2.5f), kWood);
    canvas.fill(segment({2, 56}, {62, 56}, 2.5f), kWoodDark);
}

// The four poles share one gradient from 6 to 60, so the upper bar comes out lighter than the
// lower one.
void drawTanningRack(PictureCanvas& canvas) {
    // A hide stretched in a frame of poles.
    for (const auto& [a, b] : {std::pair<Point, Point>{{12, 60}, {16, 6}},
                               {{52, 60}, {48, 6}},
                               {{8, 12}, {56, 12}},
                               {{10, 50}, {54, 50}}})
        canvas.outlined(segment(a, b, 4.5f), downward(6, kWoodLight, 60, kWood), 1.2f);
    canvas.outlined(
        polygon({{20, 16}, {32, 18}, {44, 16}, {42, 30}, {45, 46}, {32, 44}, {19, 46}, {22, 30}}),
        downward(16, rgb(205, 160, 110), 46, rgb(160, 110, 70)), 1.5f);
    // Ties each corner of the hide outwards to the frame: {20, 16} runs to {15, 12} and {45, 46}
    // to {49, 50}.
    for (const Point p : {Point{20, 16}, Point{44, 16}, Point{19, 46}, Point{45, 46}})
        canvas.fill(segment(p, {p.x < 32 ? 15.0f : 49.0f, p.y < 30 ? 12.0f : 50.0f}, 1.2f), kInk);
}

void drawBoat(PictureCanvas& canvas) {
    // A small sailing boat of boards on the waves.
    canvas.outlined(polygon({{6, 38}, {58, 38}, {50, 52}, {14, 52}}),
                    downward(38, kWoodLight, 52, kWoodDark), 2.0f);
    for (float y : {43.0f, 47.5f})
        canvas.fill(segment({10, y}, {54, y}, 0.9f), withAlpha(kInk, 0.5f));
    // The mast is 3 wide around x 30, and the sails start at 33 and 27, which leaves a 1.5-unit
    // gap on both sides.
    canvas.fill(segment({30, 38}, {30, 6}, 3), kWoodDark);
    canvas.outlined(polygon({{33, 8}, {54, 34}, {33, 34}}), downward(8, kInkLight, 34, kSand),
                    1.5f);
    canvas.outlined(polygon({{27, 12}, {27, 34}, {12, 34}}), downward(12, kInkLight, 34, kSand),
                    1.5f);
    canvas.fill(segment({2, 57}, {62, 57}, 3), kSea);
    for (float x : {10.0f, 30.0f, 50.0f})
        canvas.fill(ellipse({x, 55}, 6, 2), lighter(kSea, 0.4f));
}

}  // namespace pictures
