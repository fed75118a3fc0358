/*
 * Builds each icon by layering fixed shapes on the canvas it is given, so the order of calls
 * decides what covers what: joints are hidden by drawing the next part over the end of the last.
 * Slanted items are laid out on an Axis, whose first coordinate is a fraction of its length and
 * whose second is an offset across it in canvas units; upright ones use canvas coordinates
 * directly, with y growing downwards. The drawing functions share no changing state and can be
 * called in any order.
 */
#include "content/pictures/ToolPictures.h"

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

// The blades, guards, arrowhead and pick head all take their light and dark tones from this one,
// so changing it shifts them together.
constexpr Colour kSteel = rgb(175, 180, 190);
constexpr Colour kShaftWood = rgb(150, 105, 60);

// A wooden shaft along the axis from u0 to u1, with cord wrapped round it at `wraps`.
void drawShaft(PictureCanvas& canvas, const Axis& axis, float u0, float u1, float width,
               std::initializer_list<float> wraps) {
    // The gradient runs across the shaft, edge to edge, so the shading turns with the axis
    // whatever its slant.
    canvas.outlined(segment(axis.at(u0, 0), axis.at(u1, 0), width),
                    Paint::linear(axis.at(0.5f, -width / 2), lighter(kShaftWood, 0.2f),
                                  axis.at(0.5f, width / 2), darker(kShaftWood, 0.3f)),
                    1.2f);
    for (float u : wraps) {
        // Each wrap is three slightly leaning strokes that overhang the wood: at width 4 they
        // reach 2.4 either side, past the shaft's edge at 2. The steps are fractions of the axis,
        // so a longer axis spreads them.
        for (float step : {0.0f, 0.025f, 0.05f})
            canvas.fill(segment(axis.at(u + step, -width * 0.6f),
                                axis.at(u + step + 0.01f, width * 0.6f), 1.0f),
                        rgb(215, 190, 140));
    }
}

// A blade shape along the axis, shaded across its width with a bright edge.
void drawBlade(PictureCanvas& canvas, const Axis& axis, std::initializer_list<Point> corners) {
    // The shading spans a fixed 6 units either side of the axis, so corners set further out would
    // gain no more light or shadow.
    canvas.outlined(polygon(axis.points(corners)),
                    Paint::linear(axis.at(0.5f, -6), lighter(kSteel, 0.4f), axis.at(0.5f, 6),
                                  darker(kSteel, 0.35f)));
}

}  // namespace

void drawMachete(PictureCanvas& canvas) {
    const Axis axis{{10, 56}, {56, 8}};
    drawBlade(canvas, axis, {{0.3f, -3.5f}, {0.9f, -4.5f}, {1, 0}, {0.95f, 5}, {0.3f, 4}});
    canvas.fill(segment(axis.at(0.34f, -1.5f), axis.at(0.9f, -2.5f), 1.2f),
                rgb(255, 255, 255, 0.6f));
    // The guard reaches 0.31 while the blade starts at 0.3, so drawing it after the blade hides
    // the joint.
    canvas.outlined(polygon(axis.points({{0.27f, -7}, {0.31f, -7}, {0.31f, 7}, {0.27f, 7}})),
                    darker(kSteel, 0.3f), 1.0f);
    canvas.outlined(segment(axis.at(0, 0), axis.at(0.27f, 0), 7), rgb(70, 45, 30), 1.2f);
    for (float u : {0.08f, 0.19f})
        canvas.fill(circle(axis.at(u, 0), 1.3f), lighter(kSteel, 0.3f));
}

void drawSpear(PictureCanvas& canvas) {
    const Axis axis{{6, 58}, {58, 6}};
    // The shaft runs on to 0.8, under the point that starts at 0.74, so no gap shows between them.
    drawShaft(canvas, axis, 0, 0.8f, 4, {0.74f});
    // A knapped stone point.
    canvas.outlined(
        polygon(axis.points({{0.74f, -4.5f}, {0.84f, -6}, {1, 0}, {0.84f, 6}, {0.74f, 4.5f}})),
        Paint::linear(axis.at(0.85f, -6), rgb(160, 160, 165), axis.at(0.85f, 6), rgb(85, 85, 95)));
}

void drawTorch(PictureCanvas& canvas) {
    const Axis axis{{38, 60}, {26, 26}};
    drawShaft(canvas, axis, 0, 1, 6, {});
    // Fractions above 1 run past the axis's end: the head stops at 1.05 and so covers the end of
    // the shaft.
    canvas.outlined(polygon(axis.points({{0.75f, -5}, {1.05f, -6}, {1.05f, 6}, {0.75f, 5}})),
                    rgb(120, 85, 55), 1.2f);
    // This position is in canvas units, not taken from the axis, so it has to be moved by hand if
    // the axis changes.
    drawFlame(canvas, {25, 28}, 24);
}

void drawArrow(PictureCanvas& canvas) {
    const Axis axis{{8, 56}, {58, 6}};
    drawShaft(canvas, axis, 0.02f, 0.85f, 2.5f, {});
    const Colour feather = rgb(200, 55, 45);
    // The sign mirrors one vane to the other side of the shaft, and the second is darkened to tell
    // them apart.
    for (float side : {-1.0f, 1.0f})
        canvas.outlined(
            polygon(axis.points({{0.02f, 0}, {0.0f, side * 6}, {0.2f, side * 6}, {0.25f, 0}})),
            side < 0 ? feather : darker(feather, 0.2f), 1.0f);
    // The last corner, at 0.86, lies nearer the tip than the barbs at 0.82, which cuts a notch
    // into the back of the head.
    canvas.outlined(polygon(axis.points({{0.82f, -5}, {1, 0}, {0.82f, 5}, {0.86f, 0}})),
                    Paint::linear(axis.at(0.9f, -5), lighter(kSteel, 0.3f), axis.at(0.9f, 5),
                                  darker(kSteel, 0.3f)));
}

void drawFlareGun(PictureCanvas& canvas) {
    const Colour orange = rgb(230, 120, 30);
    // Grip, then the body and the wide barrel.
    canvas.outlined(polygon({{16, 32}, {28, 32}, {26, 56}, {12, 56}}),
                    Paint::linear({12, 0}, darker(orange, 0.1f), {28, 0}, darker(orange, 0.4f)));
    canvas.outlined(ring({31, 38}, 5, 2), darker(orange, 0.3f), 1.0f);
    // Drawn after the ring, whose top it covers, so the ring seems to hang from the body.
    canvas.outlined(roundedRect({12, 20}, {40, 34}, 3),
                    Paint::linear({0, 20}, lighter(orange, 0.3f), {0, 34}, darker(orange, 0.2f)));
    // Starts at x 36, inside the body that ends at 40, so the two overlap without a seam.
    canvas.outlined(roundedRect({36, 17}, {58, 32}, 3),
                    Paint::linear({0, 17}, lighter(orange, 0.3f), {0, 32}, darker(orange, 0.25f)));
    canvas.outlined(ellipse({58, 24.5f}, 2.5f, 7), rgb(60, 40, 30), 1.0f);
    canvas.fill(roundedRect({14, 16}, {20, 21}, 1), rgb(70, 60, 55));
    canvas.fill(segment({38, 20}, {55, 20}, 1.5f), rgb(255, 255, 255, 0.5f));
}

void drawFlare(PictureCanvas& canvas) {
    const Colour red = rgb(210, 35, 35);
    const Axis axis{{20, 58}, {40, 18}};
    canvas.outlined(
        segment(axis.at(0, 0), axis.at(0.85f, 0), 10),
        Paint::linear(axis.at(0.5f, -5), lighter(red, 0.3f), axis.at(0.5f, 5), darker(red, 0.35f)));
    for (float u : {0.18f, 0.62f})
        canvas.fill(segment(axis.at(u, -5), axis.at(u, 5), 2.5f), rgb(245, 230, 210));
    canvas.outlined(segment(axis.at(0.85f, 0), axis.at(0.95f, 0), 8), rgb(60, 55, 55), 1.0f);
    // Sparks and the glow at the lit end.
    const Point tip = axis.at(1.05f, 0);
    // The glow fades to zero alpha at radius 14, the circle's own radius, so no rim shows. The tip
    // works out at (41, 16), which keeps the glow's top at y 2, inside the icon.
    canvas.fill(circle(tip, 14),
                Paint::radial(tip, 14, rgb(255, 150, 150, 0.7f), rgb(255, 80, 80, 0)));
    drawFlame(canvas, {tip.x, tip.y + 6}, 16);
}

void drawGrenade(PictureCanvas& canvas) {
    const Colour olive = rgb(80, 100, 55);
    const Point centre{30, 38};
    canvas.outlined(ellipse(centre, 17, 20), Paint::shaded(centre, 20, olive));
    // The segmented shell.
    for (float x : {24.0f, 36.0f})
        canvas.fill(segment({x, 20}, {x, 56}, 1.2f), darker(olive, 0.45f));
    // The bands are clipped to an ellipse one unit smaller than the shell, so they stop short of
    // its outline: at y 50 the band spans about x 17.6 to 42.4 instead of 12 to 48. The upright
    // lines already fit and need no clipping.
    for (float y : {30.0f, 40.0f, 50.0f})
        canvas.fill(intersection(segment({12, y}, {48, y}, 1.2f), ellipse(centre, 16, 19)),
                    darker(olive, 0.45f));
    canvas.outlined(roundedRect({24, 12}, {36, 20}, 1.5f), rgb(120, 120, 125));
    canvas.outlined(polygon({{34, 13}, {46, 16}, {48, 34}, {45, 34}, {43, 18}, {34, 17}}),
                    rgb(150, 150, 155), 1.0f);
    // The thicker dark ring goes first, and the thinner grey one over it leaves a dark rim as its
    // outline.
    canvas.fill(ring({22, 12}, 5, 1.8f), kInk);
    canvas.fill(ring({22, 12}, 5, 1.0f), rgb(200, 200, 205));
    drawGleam(canvas, {23, 28}, 4, 3, 0.35f);
}

}  // namespace pictures

namespace pictures {

namespace {

constexpr Colour kKnapped = rgb(130, 130, 138);

}  // namespace

void drawStoneAxe(PictureCanvas& canvas) {
    const Axis axis{{14, 58}, {40, 8}};
    drawShaft(canvas, axis, 0, 0.95f, 5, {0.78f});
    // A knapped head lashed across the top of the handle.
    const Axis head{axis.at(0.8f, 0), axis.at(0.8f, 22)};
    // The head has its own axis, starting on the handle's centre line and running 22 units square
    // to it, so here the offsets lie along the handle. The corners at -0.1 reach 2.2 units back
    // across the handle to seat the head on it.
    canvas.outlined(polygon(head.points({{-0.1f, -5}, {1, -11}, {1.05f, 0}, {1, 11}, {-0.1f, 5}})),
                    Paint::linear(head.at(0.5f, -10), lighter(kKnapped, 0.35f), head.at(0.5f, 10),
                                  darker(kKnapped, 0.35f)));
    canvas.fill(segment(head.at(0.95f, -9), head.at(0.98f, 9), 1.2f), rgb(255, 255, 255, 0.55f));
}

void drawPickAxe(PictureCanvas& canvas) {
    const Axis axis{{16, 58}, {38, 10}};
    // The shaft ends near (37, 12), between the head's upper and lower edges there, so the head
    // drawn next hides the end.
    drawShaft(canvas, axis, 0, 0.95f, 5, {});
    // A curved double point across the top.
    canvas.outlined(
        polygon({{6, 22}, {20, 12}, {34, 8}, {48, 10}, {60, 22}, {46, 17}, {34, 15}, {22, 18}}),
        Paint::linear({0, 8}, lighter(kSteel, 0.35f), {0, 22}, darker(kSteel, 0.35f)));
}

void drawKnife(PictureCanvas& canvas) {
    const Axis axis{{12, 54}, {54, 10}};
    canvas.outlined(segment(axis.at(0, 0), axis.at(0.36f, 0), 8), rgb(95, 60, 35), 1.2f);
    canvas.outlined(polygon(axis.points({{0.36f, -6}, {0.4f, -6}, {0.4f, 6}, {0.36f, 6}})),
                    darker(kSteel, 0.3f), 1.0f);
    // The blade begins at 0.4, exactly where the guard ends, so it can be drawn last without
    // covering the guard.
    drawBlade(canvas, axis, {{0.4f, -4}, {0.85f, -3.5f}, {1, 1}, {0.85f, 4}, {0.4f, 4}});
}

void drawBow(PictureCanvas& canvas) {
    // The limb as a chain of short strokes along a shallow arc, the string straight across.
    const Colour limb = rgb(140, 90, 45);
    // Holds the arc's point for t = 0, which is why the loop starts at 1.
    Point last{18, 6};
    for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        // A parabola that is 0 at both ends and 1 in the middle: i = 3 gives 0.75 and the point
        // (40.5, 19), i = 6 gives (48, 32), and i = 12 lands on (18, 58), where the string ends.
        const float bend = 4 * t * (1 - t);
        const Point next{18 + 30 * bend, 6 + 52 * t};
        canvas.outlined(segment(last, next, 5), limb, 1.0f);
        last = next;
    }
    canvas.fill(segment({18, 6}, {18, 58}, 1.2f), rgb(235, 225, 200));
    // The grip is centred on y 32, over the arc's furthest point at x 48, so it must move if the
    // depth of 30 changes.
    canvas.fill(roundedRect({42, 27}, {50, 37}, 2), rgb(210, 185, 140));
}

void drawFist(PictureCanvas& canvas) {
    constexpr Colour kSkin = rgb(225, 175, 135);
    canvas.outlined(roundedRect({14, 22}, {50, 52}, 9),
                    Paint::linear({0, 22}, lighter(kSkin, 0.2f), {0, 52}, darker(kSkin, 0.2f)));
    // Four folded fingers across the top and the thumb over them.
    for (int finger = 0; finger < 4; ++finger) {
        // Fingers are 9 wide but 8.5 apart, so each overlaps the one before by half a unit and no
        // gap opens between them.
        const float x = 16 + static_cast<float>(finger) * 8.5f;
        canvas.outlined(roundedRect({x, 14}, {x + 9, 30}, 4), lighter(kSkin, 0.1f), 1.2f);
    }
    canvas.outlined(roundedRect({14, 32}, {36, 40}, 4), darker(kSkin, 0.05f), 1.2f);
    // Starts at y 50, two units above the palm's lower edge, to cover where the hand ends.
    canvas.outlined(roundedRect({22, 50}, {44, 60}, 2), rgb(120, 85, 60), 1.2f);
}

}  // namespace pictures
