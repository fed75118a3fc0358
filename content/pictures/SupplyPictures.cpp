/*
 * Draws three item icons as layers of fills, with parts nearer the viewer drawn later. The bandage
 * and the plans use upright coordinates, while the bottle is laid out along a slanted axis so that
 * its body, note, cork and gleam share one tilt. Some colours are translucent and let lower layers
 * show through, so the order affects the colour too.
 */
#include "content/pictures/SupplyPictures.h"

#include "content/pictures/Sketch.h"

namespace pictures {

void drawBandage(PictureCanvas& canvas) {
    const Colour cloth = rgb(245, 245, 238);
    // A roll with its loose strip trailing off.
    canvas.outlined(polygon({{36, 40}, {58, 52}, {54, 58}, {32, 48}}), darker(cloth, 0.05f));
    canvas.outlined(roundedRect({10, 18}, {42, 48}, 3),
                    Paint::linear({10, 0}, lighter(cloth, 0.5f), {42, 0}, darker(cloth, 0.15f)));
    // The end cap is centred on the roll's right edge and its radius of 15 is half the roll's
    // height, so the two outlines meet.
    canvas.outlined(ellipse({42, 33}, 6, 15), cloth);
    canvas.fill(ring({42, 33}, 3.5f, 1.2f), darker(cloth, 0.25f));
    const Colour red = rgb(210, 40, 40);
    // Both bars are centred on (25, 33) and 16 long, which makes the cross even.
    canvas.fill(roundedRect({22, 25}, {28, 41}, 1), red);
    canvas.fill(roundedRect({17, 30}, {33, 36}, 1), red);
}

void drawMessageInABottle(PictureCanvas& canvas) {
    // Along this axis the first number is a fraction of the length, about 57 units, and the second
    // a sideways distance in units; moving an end tilts or stretches the bottle but leaves its
    // thickness.
    const Axis axis{{14, 54}, {50, 10}};
    const Colour glass = rgb(110, 180, 165, 0.8f);
    canvas.outlined(polygon(axis.points({{0, -11},
                                         {0.62f, -11},
                                         {0.75f, -4},
                                         {0.92f, -4},
                                         {0.92f, 4},
                                         {0.75f, 4},
                                         {0.62f, 11},
                                         {0, 11}})),
                    Paint::linear(axis.at(0.4f, -11), lighter(glass, 0.35f), axis.at(0.4f, 11),
                                  darker(glass, 0.3f)));
    // The rolled note inside, showing through the glass.
    canvas.outlined(polygon(axis.points({{0.12f, -5}, {0.55f, -5}, {0.55f, 5}, {0.12f, 5}})),
                    rgb(240, 225, 185, 0.9f), 0.8f);
    canvas.fill(segment(axis.at(0.2f, -1), axis.at(0.48f, -1), 0.8f), rgb(150, 120, 80));
    // The cork begins at 0.92, where the neck ends, and is half a unit narrower on each side.
    canvas.outlined(polygon(axis.points({{0.92f, -3.5f}, {1, -3.5f}, {1, 3.5f}, {0.92f, 3.5f}})),
                    rgb(170, 120, 70), 1.0f);
    canvas.fill(segment(axis.at(0.08f, -7), axis.at(0.55f, -7), 2), rgb(255, 255, 255, 0.5f));
}

void drawBoatPlans(PictureCanvas& canvas) {
    const Colour paper = rgb(60, 100, 170);
    canvas.outlined(roundedRect({8, 12}, {56, 52}, 2),
                    Paint::linear({8, 12}, lighter(paper, 0.15f), {56, 52}, darker(paper, 0.2f)));
    // Grid lines of the sheet.
    for (float x = 16; x < 56; x += 8)
        canvas.fill(segment({x, 13}, {x, 51}, 0.5f), rgb(255, 255, 255, 0.25f));
    for (float y = 20; y < 52; y += 8)
        canvas.fill(segment({9, y}, {55, y}, 0.5f), rgb(255, 255, 255, 0.25f));
    // The boat: hull, mast and sail, in white lines.
    const Colour line = rgb(240, 245, 255);
    const Point hull[] = {{14, 36}, {50, 36}, {44, 45}, {20, 45}};
    // The remainder brings the last edge back to the first corner, closing the hull.
    for (int i = 0; i < 4; ++i)
        canvas.fill(segment(hull[i], hull[(i + 1) % 4], 1.4f), line);
    canvas.fill(segment({32, 36}, {32, 16}, 1.4f), line);
    canvas.fill(segment({32, 17}, {45, 33}, 1.4f), line);
    canvas.fill(segment({45, 33}, {32, 33}, 1.4f), line);
    // A folded corner.
    canvas.outlined(polygon({{46, 52}, {56, 42}, {46, 42}}), lighter(paper, 0.3f), 1.0f);
}

}  // namespace pictures
