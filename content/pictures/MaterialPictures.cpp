/*
 * Draws materials from fixed shapes in the 64-unit square, with shared helpers for logs and hides.
 * Long things such as logs and the screw are laid out along an axis, where the first coordinate
 * runs from 0 at one end to 1 at the other and the second is a distance to the side, so they can
 * lie at any slant. Nothing is sorted by depth: the order of the calls alone decides what covers
 * what.
 */
#include "content/pictures/MaterialPictures.h"

#include <cmath>

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

// A log lying from `back` toward the viewer, seen from its cut end: bark body, pale end with
// growth rings.
void drawLog(PictureCanvas& canvas, Point back, Point end, float radius) {
    const Colour bark = rgb(110, 70, 38);
    // Moving either end point turns and stretches the body, its gradient and the bark lines
    // together, since all of them are placed through this axis.
    const Axis axis{back, end};
    canvas.outlined(polygon(axis.points({{0, -radius}, {1, -radius}, {1, radius}, {0, radius}})),
                    Paint::linear(axis.at(0.5f, -radius), lighter(bark, 0.2f),
                                  axis.at(0.5f, radius), darker(bark, 0.35f)));
    // Rounds off the far end of the straight-sided body; the bark lines come after it so that it
    // does not hide them.
    canvas.outlined(circle(back, radius), darker(bark, 0.2f));
    for (float v : {-0.45f, 0.1f, 0.55f})
        canvas.fill(segment(axis.at(0.1f, v * radius), axis.at(0.8f, v * radius), 0.8f),
                    darker(bark, 0.35f));
    const Colour wood = rgb(225, 185, 125);
    // The cut face is painted after the body and the bark, and covers the parts of both that run
    // under it.
    canvas.outlined(circle(end, radius), Paint::radial(end, radius, lighter(wood, 0.2f), wood));
    canvas.fill(ring(end, radius * 0.6f, 0.8f), darker(wood, 0.25f));
    canvas.fill(ring(end, radius * 0.3f, 0.8f), darker(wood, 0.25f));
    canvas.fill(circle(end, radius * 0.1f), darker(wood, 0.35f));
}

// A stretched animal hide: body with four leg lobes, plain or tanned and stitched.
void drawHide(PictureCanvas& canvas, Colour colour, bool tanned) {
    // The outline is symmetric about x 32, so moving a point on one side means moving its partner
    // too: (8, 32) pairs with (56, 32).
    const std::vector<Point> outline = {{14, 10}, {24, 15}, {40, 15}, {50, 10}, {50, 22},
                                        {56, 32}, {50, 42}, {52, 54}, {40, 50}, {24, 50},
                                        {12, 54}, {14, 42}, {8, 32},  {14, 22}};
    canvas.outlined(polygon(outline), Paint::shaded({32, 32}, 26, colour));
    // Tanned leather gets two seams and a gleam; raw hide gets dull spots and no shine.
    if (tanned) {
        drawStitches(canvas, {18, 20}, {46, 20}, 7, lighter(colour, 0.45f));
        drawStitches(canvas, {18, 45}, {46, 45}, 7, lighter(colour, 0.45f));
        drawGleam(canvas, {26, 26}, 8, 3, 0.3f);
    } else {
        for (const Point& spot : {Point{25, 28}, Point{38, 35}, Point{30, 41}})
            canvas.fill(ellipse(spot, 3, 2), darker(colour, 0.2f));
    }
}

}  // namespace

void drawWood(PictureCanvas& canvas) {
    // A small stack: two logs below, one resting on them.
    drawLog(canvas, {28, 36}, {20, 46}, 9);
    drawLog(canvas, {50, 36}, {42, 46}, 9);
    // Drawn last because its cut end reaches down to y 38, over the back of the lower left log,
    // whose top is at y 27.
    drawLog(canvas, {39, 19}, {31, 29}, 9);
}

void drawStone(PictureCanvas& canvas) {
    // The centres are closer together than the sizes add up to, so each later rock overlaps the
    // earlier ones; changing the order changes which lies in front.
    drawRock(canvas, {40, 42}, 15, rgb(120, 120, 125));
    drawRock(canvas, {22, 44}, 12, rgb(150, 148, 142));
    drawRock(canvas, {30, 25}, 11, rgb(135, 135, 138));
}

void drawFiber(PictureCanvas& canvas) {
    const Colour green = rgb(125, 175, 70);
    // Strands fanning out of a tied bundle.
    for (int i = -3; i <= 3; ++i) {
        // The spread is signed and fans both ways from x 32. For i = -3 the strand starts at x
        // 28.4 and ends at (14, 14), while the middle one rises straight to (32, 8).
        const float spread = static_cast<float>(i);
        // Comparing with 0 also works left of the middle, where an odd i gives a remainder of -1.
        const Colour strand = i % 2 == 0 ? green : darker(green, 0.2f);
        canvas.outlined(
            segment({32 + spread * 1.2f, 40}, {32 + spread * 6, 8 + std::abs(spread) * 2}, 2.2f),
            strand, 0.8f);
        canvas.outlined(segment({32 + spread * 1.2f, 40}, {32 + spread * 3.5f, 58}, 2.2f), strand,
                        0.8f);
    }
    // The tie comes last to hide the joint at y 40, where the upper and lower halves of the
    // strands meet.
    canvas.outlined(roundedRect({24, 37}, {40, 44}, 2), rgb(190, 150, 90), 1.0f);
}

void drawMetal(PictureCanvas& canvas) {
    const Colour steel = rgb(150, 160, 175);
    // An ingot: top face, front face, side face.
    canvas.outlined(polygon({{10, 36}, {18, 24}, {54, 24}, {46, 36}}), lighter(steel, 0.35f));
    // The three faces share their corner points, (46, 36) being common to all, so a change to one
    // corner has to be made in each face that uses it.
    canvas.outlined(polygon({{10, 36}, {46, 36}, {46, 50}, {10, 50}}),
                    Paint::linear({0, 36}, steel, {0, 50}, darker(steel, 0.3f)));
    canvas.outlined(polygon({{46, 36}, {54, 24}, {54, 38}, {46, 50}}), darker(steel, 0.35f));
    canvas.fill(segment({16, 29}, {40, 29}, 1.5f), rgb(255, 255, 255, 0.6f));
    for (float x : {16.0f, 40.0f})
        canvas.outlined(circle({x, 43}, 1.8f), lighter(steel, 0.2f), 0.7f);
}

void drawScrew(PictureCanvas& canvas) {
    const Colour steel = rgb(185, 185, 195);
    const Axis axis{{18, 12}, {48, 56}};
    canvas.outlined(polygon(axis.points({{0.1f, -5}, {0.82f, -4}, {1, 0}, {0.82f, 4}, {0.1f, 5}})),
                    Paint::linear(axis.at(0.5f, -5), lighter(steel, 0.3f), axis.at(0.5f, 5),
                                  darker(steel, 0.3f)));
    // The thread.
    for (int i = 0; i < 7; ++i) {
        // The seven turns start at 0.18 to 0.78 along the shank, and each ends 0.06 further on at
        // the other side, which gives the thread its slant.
        const float u = 0.18f + static_cast<float>(i) * 0.1f;
        canvas.fill(segment(axis.at(u, -4.5f), axis.at(u + 0.06f, 4.5f), 1.1f),
                    darker(steel, 0.4f));
    }
    // The head follows the shank and thread so that it covers the shank's blunt upper end; the
    // slot then goes on top of the head.
    canvas.outlined(ellipse(axis.at(0.06f, 0), 11, 5, 2.17f),
                    Paint::shaded(axis.at(0, 0), 10, steel));
    canvas.fill(segment(axis.at(0, -7), axis.at(0.1f, 7), 1.6f), darker(steel, 0.5f));
}

void drawRawhide(PictureCanvas& canvas) {
    drawHide(canvas, rgb(190, 150, 110), false);
}

void drawLeather(PictureCanvas& canvas) {
    drawHide(canvas, rgb(125, 75, 40), true);
}

void drawRope(PictureCanvas& canvas) {
    const Colour hemp = rgb(195, 160, 100);
    const Point centre{30, 32};
    // A coil seen from above: rings one inside the other, with the twist marked on each.
    for (float radius : {22.0f, 16.0f, 10.0f}) {
        // The ink ring is 2 units wider than the hemp ring painted over it, so a dark line remains
        // along both edges and separates the coils.
        canvas.fill(ring(centre, radius, 7.5f), kInk);
        canvas.fill(ring(centre, radius, 5.5f), Paint::shaded(centre, radius + 4, hemp));
        // The count grows with the radius to keep the marks about equally far apart: 22 gives 19
        // marks and 16 gives 14.
        const int marks = static_cast<int>(radius * 0.9f);
        for (int i = 0; i < marks; ++i) {
            const float angle = static_cast<float>(i) * 6.2832f / static_cast<float>(marks);
            const Point inner{centre.x + std::cos(angle) * (radius - 2.5f),
                              centre.y + std::sin(angle) * (radius - 2.5f)};
            // The outer end is 0.2 radians ahead of the inner one, so the marks slant like twisted
            // strands instead of pointing at the centre.
            const Point outer{centre.x + std::cos(angle + 0.2f) * (radius + 2.5f),
                              centre.y + std::sin(angle + 0.2f) * (radius + 2.5f)};
            canvas.fill(segment(inner, outer, 0.8f), darker(hemp, 0.35f));
        }
    }
    // The loose end.
    canvas.outlined(segment({50, 40}, {58, 58}, 5.5f), hemp, 1.0f);
}

void drawWoodBoard(PictureCanvas& canvas) {
    const Colour plank = rgb(185, 130, 75);
    for (int i = 0; i < 3; ++i) {
        // Tops fall at 12, 26 and 40, and each plank is 12 high, which leaves a gap of 2 between
        // them. The lower edge's shadow weakens from 0.15 to 0.05 going down.
        const float top = 12 + static_cast<float>(i) * 14;
        canvas.outlined(roundedRect({8, top}, {56, top + 12}, 2),
                        Paint::linear({0, top}, lighter(plank, 0.15f), {0, top + 12},
                                      darker(plank, 0.15f - static_cast<float>(i) * 0.05f)));
        canvas.fill(segment({14, top + 4}, {30, top + 5}, 0.8f), darker(plank, 0.3f));
        canvas.fill(segment({34, top + 8}, {50, top + 7}, 0.8f), darker(plank, 0.3f));
        for (float x : {12.0f, 52.0f})
            canvas.fill(circle({x, top + 6}, 1.3f), rgb(70, 70, 75));
    }
}

}  // namespace pictures
