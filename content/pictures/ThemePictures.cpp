/*
 * Draws the faces of panels and buttons, round controls, small marks and signs, the title, the
 * logo and the reward wheel. The faces are measured from a chrome square's side, the title from
 * its own width and height, and the rest in a square 64 units wide. Small helpers build shapes and
 * gradients, and the public functions layer them from back to front, so reordering fills can
 * change a picture. No state is kept here, but the wheel changes the canvas's view for each reward
 * and sets it again before drawing its hub.
 */
#include "content/pictures/ThemePictures.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "content/pictures/Drawing.h"
#include "content/pictures/FoodPictures.h"
#include "content/pictures/MaterialPictures.h"
#include "content/pictures/Palette.h"
#include "content/pictures/Sketch.h"

namespace pictures {

using namespace palette;

namespace {

constexpr float kPi = 3.14159265f;
// The layouts take their right and bottom edges from this side, so insets such as kSide - 9 keep
// their width if it changes.
constexpr float kSide = static_cast<float>(kChromeSide);

// Inside `outer` and outside `inner`: a band.
Shape hollow(Shape outer, Shape inner) {
    // Negating the inner distance turns its inside into outside, and the larger value wins. A
    // point 12 deep in the outer shape and 2 deep in the inner gives max(-12, 2) = 2, which is
    // outside the band.
    return {outer.left, outer.top, outer.right, outer.bottom,
            [o = std::move(outer.distance), i = std::move(inner.distance)](Point p) {
                return std::max(o(p), -i(p));
            }};
}

Shape box(float left, float top, float right, float bottom, float radius) {
    return roundedRect({left, top}, {right, bottom}, radius);
}

// Both ends have x = 0, so the colour changes with y alone, and parts sharing one paint match at
// equal heights.
Paint downward(float top, Colour from, float bottom, Colour to) {
    return Paint::linear({0, top}, from, {0, bottom}, to);
}

// A raised face: a lip of `lip` colour below, the face with a light top edge.
void raisedFace(PictureCanvas& canvas, Colour rim, Colour top, Colour bottom, float radius) {
    // This first plate stays visible as the lip along the bottom 6 units. The face is inset by 3
    // and its radius is cut by 3 as well, so the rim keeps an even width round the corners; the
    // radius must therefore be above 3.
    canvas.fill(box(0, 0, kSide, kSide, radius), darker(rim, 0.2f));
    canvas.fill(box(0, 0, kSide, kSide - 6, radius), rim);
    canvas.fill(box(3, 3, kSide - 3, kSide - 9, radius - 3), downward(3, top, kSide - 9, bottom));
    canvas.fill(box(9, 6, kSide - 9, 16, 6), rgb(255, 255, 255, 0.16f));
}

// The same face pushed down into its lip: shallower, darker, its top edge lower.
void pressedFace(PictureCanvas& canvas, Colour rim, Colour top, Colour bottom, float radius) {
    // The top 6 units are left unpainted. The face moves from y = 3 to y = 9 and keeps the raised
    // one's height of kSide - 12, so swapping the two pictures reads as a downward push.
    canvas.fill(box(0, 6, kSide, kSide, radius), darker(rim, 0.2f));
    canvas.fill(box(3, 9, kSide - 3, kSide - 3, radius - 3), downward(9, top, kSide - 3, bottom));
}

// The point on a circle at `turn` of a turn clockwise from the top.
Point onCircle(Point centre, float radius, float turn) {
    // Sine goes with x and a negated cosine with y, which puts turn 0 at the top: a turn of 0.25
    // gives the rightmost point.
    const float angle = turn * 2 * kPi;
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

// A wedge of a disc from `from` to `to` (turns clockwise from the top).
Shape wedge(Point centre, float radius, float from, float to) {
    std::vector<Point> corners{centre};
    // Twelve chords replace the arc. For a sixth of a turn each covers 5 degrees, which at radius
    // 22 strays from the true circle by about 0.02 units.
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i)
        corners.push_back(onCircle(centre, radius, from + (to - from) * i / kSteps));
    return polygon(std::move(corners));
}

// The ink of the whole line goes down before any colour, so a later piece's rim can't cut across
// an earlier piece at the joint. The extra 3 units of width leave 1.5 of ink on each side. Fewer
// than two points draw nothing.
void outlinedSegments(PictureCanvas& canvas, std::initializer_list<Point> points, float width,
                      Colour colour) {
    const std::vector<Point> line(points);
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        canvas.fill(segment(line[i], line[i + 1], width + 3), kInk);
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        canvas.fill(segment(line[i], line[i + 1], width), colour);
}

// A sign's plain light body, outlined, so it reads on wood and on sand alike.
void lightShape(PictureCanvas& canvas, const Shape& shape) {
    // The gradient runs between the shape's own bounds, so a tight box gives the full range from
    // kInkLight to kSand whatever the sign's size.
    canvas.outlined(shape, downward(shape.top, kInkLight, shape.bottom, kSand), 2.0f);
}

// The body ends at x = 32, leaving the right half free for waves or a cross.
void drawSpeaker(PictureCanvas& canvas) {
    lightShape(canvas, polygon({{8, 24}, {18, 24}, {32, 12}, {32, 52}, {18, 40}, {8, 40}}));
}

}  // namespace

// ---- Chrome ----

void drawSheetChrome(PictureCanvas& canvas) {
    // The parchment lies 9 units in and takes this radius less 9, which keeps the wooden frame
    // equally wide round the bends.
    constexpr float kRadius = 30;
    canvas.fill(box(0, 0, kSide, kSide, kRadius), kWoodDark);
    canvas.fill(box(0, 0, kSide, kSide - 6, kRadius), downward(0, kWoodLight, kSide, kWood));
    canvas.fill(box(9, 9, kSide - 9, kSide - 15, kRadius - 9),
                downward(9, lighter(kParchment, 0.3f), kSide - 15, kParchment));
}

void drawWoodFace(PictureCanvas& canvas) {
    raisedFace(canvas, kWoodDark, kWoodLight, kWood, 24);
}

void drawWoodFacePressed(PictureCanvas& canvas) {
    // The raised face's gradient ends in kWood; this one starts there and darkens by a quarter,
    // while the lip keeps its colour.
    pressedFace(canvas, kWoodDark, kWood, darker(kWood, 0.25f), 24);
}

void drawSpentFace(PictureCanvas& canvas) {
    canvas.fill(box(0, 6, kSide, kSide, 24), darker(kSpent, 0.25f));
    canvas.fill(box(3, 9, kSide - 3, kSide - 3, 21), kSpent);
}

void drawCardFace(PictureCanvas& canvas) {
    raisedFace(canvas, kWood, lighter(kSand, 0.35f), kSand, 24);
}

void drawCardFacePressed(PictureCanvas& canvas) {
    pressedFace(canvas, kWood, kSandDeep, darker(kSandDeep, 0.1f), 24);
}

void drawFieldFace(PictureCanvas& canvas) {
    canvas.fill(box(0, 0, kSide, kSide, 24), kSandDeep);
    // The inset is 6 at the top and 3 elsewhere, and the wider dark strip at the top makes the
    // field look sunken.
    canvas.fill(box(3, 6, kSide - 3, kSide - 3, 21),
                downward(6, kParchment, kSide, lighter(kParchment, 0.4f)));
}

void drawPickedFrame(PictureCanvas& canvas) {
    // The bands leave the middle untouched, so what lies under the frame stays visible. They step
    // inward at 10 and 13 units; the dark line comes last because it covers the outer 2 units of
    // this first band.
    canvas.fill(hollow(box(0, 0, kSide, kSide, 27), box(10, 10, kSide - 10, kSide - 10, 18)), kSun);
    canvas.fill(
        hollow(box(10, 10, kSide - 10, kSide - 10, 18), box(13, 13, kSide - 13, kSide - 13, 15)),
        withAlpha(kInkLight, 0.95f));
    canvas.fill(hollow(box(0, 0, kSide, kSide, 27), box(2, 2, kSide - 2, kSide - 2, 25)),
                darker(kSun, 0.45f));
}

void drawSlotFace(PictureCanvas& canvas) {
    canvas.fill(box(0, 0, kSide, kSide, 18), kWood);
    // This darker plate remains visible between y = 5 and y = 9, as the shadow of the slot's upper
    // edge.
    canvas.fill(box(5, 5, kSide - 5, kSide - 5, 13), darker(kSand, 0.12f));
    canvas.fill(box(5, 9, kSide - 5, kSide - 5, 13), lighter(kSand, 0.2f));
}

void drawTrackFace(PictureCanvas& canvas) {
    canvas.fill(box(0, 0, kSide, kSide, 30), withAlpha(kWoodDark, 0.95f));
    canvas.fill(box(4, 6, kSide - 4, kSide - 4, 26), withAlpha(darker(kWoodDark, 0.4f), 0.95f));
}

void drawPillFace(PictureCanvas& canvas) {
    canvas.fill(box(0, 0, kSide, kSide, 36), kWoodDark);
    canvas.fill(box(0, 0, kSide, kSide - 6, 36), kWood);
    canvas.fill(box(6, 6, kSide - 6, kSide - 12, 30),
                downward(6, lighter(kParchment, 0.3f), kSide - 12, kParchment));
}

// ---- Round controls ----

void drawRoundWood(PictureCanvas& canvas) {
    // This disc sits 3 units lower than the rim, so a crescent of it shows below as the lip; its
    // bottom reaches y = 64, the edge of the square.
    canvas.fill(circle({32, 34}, 30), darker(kWoodDark, 0.2f));
    canvas.fill(circle({32, 31}, 30), kWoodDark);
    canvas.fill(circle({32, 31}, 27.5f), Paint::radial({27, 24}, 34, kWoodLight, kWood));
    drawGleam(canvas, {24, 17}, 10, 4, 0.22f);
}

void drawRoundWoodPressed(PictureCanvas& canvas) {
    canvas.fill(circle({32, 34}, 30), darker(kWoodDark, 0.2f));
    // The face's centre moves down from 31 to 34 and the upper rim disc is left out, so the face
    // sits inside the lip.
    canvas.fill(circle({32, 34}, 27.5f), Paint::radial({32, 34}, 30, kWood, darker(kWood, 0.3f)));
}

void drawRoundSpent(PictureCanvas& canvas) {
    canvas.fill(circle({32, 34}, 30), darker(kSpent, 0.3f));
    canvas.fill(circle({32, 34}, 27.5f), kSpent);
}

void drawGaugeRing(PictureCanvas& canvas) {
    // With half the width added, the ring reaches 31.5 units from the centre, half a unit inside
    // the square.
    canvas.fill(ring({32, 32}, 29, 5), rgb(255, 255, 255));
}

void drawPickedRing(PictureCanvas& canvas) {
    canvas.fill(ring({32, 32}, 29.5f, 5), kSun);
    canvas.fill(ring({32, 32}, 26.5f, 1.5f), withAlpha(kInkLight, 0.95f));
    // This rim straddles the first ring's outer edge, from 31.5 to 32.5, so its outer half is
    // clipped where the circle meets the sides of the square.
    canvas.fill(ring({32, 32}, 32, 1), darker(kSun, 0.45f));
}

// ---- Marks ----

void drawTickMark(PictureCanvas& canvas) {
    canvas.outlined(circle({32, 32}, 26), kLeafDeep, 2.5f);
    canvas.fill(segment({18, 33}, {28, 43}, 7), kInkLight);
    canvas.fill(segment({28, 43}, {46, 22}, 7), kInkLight);
}

void drawCrossMark(PictureCanvas& canvas) {
    canvas.outlined(circle({32, 32}, 26), kAlertDeep, 2.5f);
    canvas.fill(segment({22, 22}, {42, 42}, 7), kInkLight);
    canvas.fill(segment({42, 22}, {22, 42}, 7), kInkLight);
}

void drawLockMark(PictureCanvas& canvas) {
    // The shackle is drawn twice, 9 wide in ink and 4 wide in metal, leaving a rim of 2.5 on each
    // side. Each pass joins the ring's upper part to straight legs at x = 32 - 11 and 32 + 11,
    // overlapping by 2 units so that no gap shows.
    canvas.fill(intersection(ring({32, 28}, 11, 9), box(0, 0, 64, 30, 0)), kInk);
    canvas.fill(segment({21, 28}, {21, 34}, 9), kInk);
    canvas.fill(segment({43, 28}, {43, 34}, 9), kInk);
    canvas.fill(intersection(ring({32, 28}, 11, 4), box(0, 0, 64, 30, 0)), rgb(200, 200, 205));
    canvas.fill(segment({21, 28}, {21, 34}, 4), rgb(200, 200, 205));
    canvas.fill(segment({43, 28}, {43, 34}, 4), rgb(200, 200, 205));
    // The body follows the shackle and hides the lower ends of its legs.
    canvas.outlined(box(13, 30, 51, 58, 6), downward(30, kSun, 58, darker(kSun, 0.3f)), 2.5f);
    canvas.fill(circle({32, 41}, 4), kInk);
    canvas.fill(segment({32, 42}, {32, 50}, 3.5f), kInk);
}

void drawChevronDown(PictureCanvas& canvas) {
    canvas.fill(segment({16, 24}, {32, 42}, 8), kWood);
    canvas.fill(segment({32, 42}, {48, 24}, 8), kWood);
}

// ---- Signs ----

void drawBagSign(PictureCanvas& canvas) {
    // The handle comes first, so the bag, whose top is at y = 18, covers the handle's ends at y =
    // 20.
    outlinedSegments(canvas, {{24, 20}, {24, 12}, {40, 12}, {40, 20}}, 4, kSandDeep);
    canvas.outlined(box(12, 18, 52, 58, 10),
                    downward(18, lighter(kSun, 0.2f), 58, darker(kSun, 0.35f)), 2.0f);
    canvas.outlined(box(12, 18, 52, 34, 10), downward(18, kSun, 34, darker(kSun, 0.2f)), 2.0f);
    canvas.outlined(box(21, 40, 43, 52, 3), darker(kSun, 0.3f), 1.5f);
    canvas.fill(box(29, 30, 35, 38, 1.5f), kInk);
}

void drawHammerSign(PictureCanvas& canvas) {
    const Axis handle{{16, 56}, {40, 22}};
    canvas.outlined(segment(handle.at(0, 0), handle.at(1, 0), 7),
                    Paint::linear(handle.at(0.5f, -4), kWoodLight, handle.at(0.5f, 4), kWood),
                    1.8f);
    // The head's axis runs along (24, 17) against the handle's (24, -34), almost a right angle,
    // and its middle at (40, 22.5) lies by the handle's end.
    const Axis head{{28, 14}, {52, 31}};
    canvas.outlined(
        polygon(head.points({{0, -6}, {1, -7}, {1, 7}, {0, 6}})),
        Paint::linear(head.at(0.5f, -7), rgb(215, 220, 228), head.at(0.5f, 7), rgb(120, 126, 136)),
        2.0f);
}

void drawPauseSign(PictureCanvas& canvas) {
    lightShape(canvas, box(17, 13, 28, 51, 3));
    lightShape(canvas, box(36, 13, 47, 51, 3));
}

void drawHandSign(PictureCanvas& canvas) {
    constexpr Colour kSkin = rgb(240, 200, 158);
    // One gradient spans the hand from y = 8 to 58, so fingers, thumb and palm have equal colours
    // where they overlap.
    const Paint skin = downward(8, lighter(kSkin, 0.2f), 58, darker(kSkin, 0.15f));
    // Ink goes under the whole hand before any skin is laid, so the palm joins the fingers with no
    // line between them. Fingers 7 wide and 8 apart leave one unit of ink between them; the last
    // two are 7 apart and touch.
    canvas.fill(grown(segment({16, 40}, {10, 29}, 8), 2), kInk);
    for (const auto& [x, top] :
         {std::pair{22.0f, 16.0f}, {30.0f, 10.0f}, {38.0f, 12.0f}, {45.0f, 19.0f}})
        canvas.fill(grown(segment({x, top}, {x, 38}, 7), 2), kInk);
    canvas.fill(grown(box(16, 30, 50, 58, 9), 2), kInk);
    canvas.fill(segment({16, 40}, {10, 29}, 8), skin);
    for (const auto& [x, top] :
         {std::pair{22.0f, 16.0f}, {30.0f, 10.0f}, {38.0f, 12.0f}, {45.0f, 19.0f}})
        canvas.fill(segment({x, top}, {x, 38}, 7), skin);
    canvas.fill(box(16, 30, 50, 58, 9), skin);
}

void drawMapSign(PictureCanvas& canvas) {
    canvas.outlined(
        polygon({{6, 16}, {22, 10}, {42, 16}, {58, 10}, {58, 50}, {42, 56}, {22, 50}, {6, 56}}),
        downward(10, kInkLight, 56, kSand), 2.0f);
    // Shading the middle panel alone makes the zigzag sheet look folded at x = 22 and 42.
    canvas.fill(polygon({{22, 10}, {42, 16}, {42, 56}, {22, 50}}), withAlpha(kSandDeep, 0.6f));
    canvas.fill(ellipse({30, 34}, 12, 8, 0.3f), withAlpha(kLeaf, 0.8f));
    for (float x : {14.0f, 20.0f, 26.0f})
        canvas.fill(circle({x, 44 - (x - 14) * 0.5f}, 1.3f), kWoodDark);
    canvas.fill(segment({44, 26}, {52, 34}, 3), kAlertDeep);
    canvas.fill(segment({52, 26}, {44, 34}, 3), kAlertDeep);
}

void drawGearSign(PictureCanvas& canvas) {
    std::vector<Point> teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const float turn = static_cast<float>(i) / (kTeeth * 4);
        // Four corners make a tooth: one at radius 19, two at 26, one at 19. The 32 corners are
        // spread evenly over the circle, and a changed kTeeth keeps the outline regular.
        const bool out = (i % 4) == 1 || (i % 4) == 2;
        teeth.push_back(onCircle({32, 32}, out ? 26 : 19, turn));
    }
    canvas.outlined(polygon(std::move(teeth)), downward(6, kInkLight, 58, kSandDeep), 2.0f);
    canvas.outlined(circle({32, 32}, 8), kWood, 2.0f);
}

void drawPlaySign(PictureCanvas& canvas) {
    canvas.outlined(polygon({{20, 11}, {52, 32}, {20, 53}}),
                    downward(11, lighter(kLeaf, 0.3f), 53, kLeafDeep), 2.5f);
}

void drawContinueSign(PictureCanvas& canvas) {
    lightShape(canvas,
               polygon({{8, 24}, {32, 24}, {32, 11}, {56, 32}, {32, 53}, {32, 40}, {8, 40}}));
}

void drawGiftSign(PictureCanvas& canvas) {
    canvas.outlined(box(12, 28, 52, 56, 3), downward(28, kAlert, 56, kAlertDeep), 2.0f);
    canvas.outlined(box(9, 20, 55, 30, 3), lighter(kAlert, 0.15f), 2.0f);
    // The ribbon starts at the lid's top and crosses the seam, so it must follow both boxes.
    canvas.fill(box(28, 20, 36, 56, 0), kSun);
    canvas.outlined(ellipse({25, 15}, 8, 5, 0.4f), kSun, 1.5f);
    canvas.outlined(ellipse({39, 15}, 8, 5, -0.4f), kSun, 1.5f);
    canvas.fill(circle({32, 19}, 3.5f), darker(kSun, 0.3f));
}

void drawDoorSign(PictureCanvas& canvas) {
    canvas.outlined(box(12, 8, 38, 58, 3), downward(8, kWoodLight, 58, kWood), 2.0f);
    canvas.fill(box(16, 12, 34, 30, 2), withAlpha(kWoodDark, 0.5f));
    canvas.fill(circle({32, 36}, 2.5f), kSun);
    outlinedSegments(canvas, {{38, 33}, {56, 33}}, 5, kInkLight);
    canvas.outlined(polygon({{50, 24}, {60, 33}, {50, 42}}), kInkLight, 1.5f);
}

void drawStarSign(PictureCanvas& canvas) {
    std::vector<Point> corners;
    // Even corners lie at radius 27 and odd ones at 12, a tenth of a turn apart. Corner 0 is
    // straight up at (32, 7), which is where the gradient begins.
    for (int i = 0; i < 10; ++i)
        corners.push_back(onCircle({32, 34}, i % 2 == 0 ? 27 : 12, static_cast<float>(i) / 10));
    canvas.outlined(polygon(std::move(corners)),
                    downward(7, lighter(kSun, 0.3f), 60, darker(kSun, 0.15f)), 2.0f);
}

void drawGamesSign(PictureCanvas& canvas) {
    const Colour colours[] = {kSea, kSun, kLeaf, kAlert};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: square 1 starts at (34, 10) and
        // square 2 at (10, 34).
        const float x = 10 + static_cast<float>(i % 2) * 24,
                    y = 10 + static_cast<float>(i / 2) * 24;
        canvas.outlined(box(x, y, x + 20, y + 20, 4), colours[i], 2.0f);
    }
}

void drawShieldSign(PictureCanvas& canvas) {
    canvas.outlined(polygon({{32, 6}, {54, 14}, {52, 36}, {32, 58}, {12, 36}, {10, 14}}),
                    downward(6, kInkLight, 58, kSand), 2.0f);
    canvas.fill(segment({22, 32}, {29, 40}, 5), kLeafDeep);
    canvas.fill(segment({29, 40}, {43, 24}, 5), kLeafDeep);
}

void drawScrollSign(PictureCanvas& canvas) {
    lightShape(canvas, box(14, 10, 50, 56, 4));
    // The line at y = 44 ends at x = 36 rather than 44, like the end of a paragraph.
    for (float y : {20.0f, 28.0f, 36.0f, 44.0f})
        canvas.fill(segment({20, y}, {y < 40 ? 44.0f : 36.0f, y}, 2.5f), withAlpha(kInk, 0.7f));
    // The rollers come after the sheet and cover its top and bottom edges.
    canvas.outlined(box(10, 6, 54, 13, 3.5f), kSandDeep, 1.5f);
    canvas.outlined(box(10, 53, 54, 60, 3.5f), kSandDeep, 1.5f);
}

void drawCloseSign(PictureCanvas& canvas) {
    // Both ink strokes precede the coloured ones, so neither arm's rim cuts the other at the
    // crossing.
    canvas.fill(segment({18, 18}, {46, 46}, 12), kInk);
    canvas.fill(segment({46, 18}, {18, 46}, 12), kInk);
    canvas.fill(segment({18, 18}, {46, 46}, 8), lighter(kAlert, 0.15f));
    canvas.fill(segment({46, 18}, {18, 46}, 8), lighter(kAlert, 0.15f));
}

void drawLampSign(PictureCanvas& canvas) {
    canvas.outlined(circle({32, 32}, 27), Paint::radial({26, 24}, 34, rgb(255, 255, 255), kSand),
                    2.5f);
}

void drawYesSign(PictureCanvas& canvas) {
    outlinedSegments(canvas, {{12, 34}, {26, 48}, {52, 18}}, 8, lighter(kLeaf, 0.35f));
}

void drawHomeSign(PictureCanvas& canvas) {
    canvas.outlined(polygon({{6, 32}, {32, 8}, {58, 32}, {50, 32}, {50, 56}, {14, 56}, {14, 32}}),
                    downward(8, kInkLight, 56, kSand), 2.0f);
    canvas.outlined(box(26, 38, 38, 56, 2), kWood, 1.5f);
}

void drawRetrySign(PictureCanvas& canvas) {
    // The polygon fans out from the ring's centre and omits the upper right between (40, 0) and
    // (64, 20), leaving a gap in the ring for the arrowhead.
    const Shape arc = intersection(
        ring({32, 33}, 18, 7), polygon({{32, 33}, {64, 20}, {64, 64}, {0, 64}, {0, 0}, {40, 0}}));
    // The helper takes its shape by value, so arc is copied here and remains usable for the fill
    // that follows.
    canvas.fill(grown(arc, 2), kInk);
    canvas.fill(arc, kInkLight);
    canvas.outlined(polygon({{40, 4}, {56, 16}, {38, 24}}), kInkLight, 2.0f);
}

void drawClockSign(PictureCanvas& canvas) {
    lightShape(canvas, circle({32, 32}, 25));
    canvas.fill(segment({32, 32}, {32, 16}, 4), kInk);
    canvas.fill(segment({32, 32}, {43, 38}, 4), kInk);
    canvas.fill(circle({32, 32}, 3), kAlertDeep);
}

void drawVideoSign(PictureCanvas& canvas) {
    lightShape(canvas, box(6, 18, 44, 50, 5));
    canvas.outlined(polygon({{44, 28}, {58, 20}, {58, 48}, {44, 40}}), kSandDeep, 2.0f);
    canvas.fill(polygon({{19, 26}, {32, 34}, {19, 42}}), kAlertDeep);
}

void drawBinSign(PictureCanvas& canvas) {
    lightShape(canvas, polygon({{16, 20}, {48, 20}, {45, 58}, {19, 58}}));
    canvas.outlined(box(12, 13, 52, 20, 2), kSandDeep, 2.0f);
    canvas.outlined(box(26, 7, 38, 13, 2), kSandDeep, 1.5f);
    for (float x : {25.0f, 32.0f, 39.0f})
        canvas.fill(segment({x, 27}, {x, 51}, 2.5f), withAlpha(kInk, 0.6f));
}

void drawSplitSign(PictureCanvas& canvas) {
    outlinedSegments(canvas, {{32, 58}, {32, 34}, {16, 16}}, 6, kInkLight);
    outlinedSegments(canvas, {{32, 34}, {48, 16}}, 6, kInkLight);
    canvas.outlined(polygon({{9, 22}, {10, 8}, {23, 12}}), kInkLight, 1.5f);
    canvas.outlined(polygon({{55, 22}, {54, 8}, {41, 12}}), kInkLight, 1.5f);
}

void drawUseSign(PictureCanvas& canvas) {
    drawHandSign(canvas);
}

void drawChestSign(PictureCanvas& canvas) {
    canvas.outlined(box(8, 26, 56, 56, 3), downward(26, kWoodLight, 56, kWood), 2.0f);
    // The lid reaches 2 units over the body, from y = 26 to 28, so no gap opens at the seam; the
    // bands and the lock then cross it.
    canvas.outlined(box(8, 12, 56, 28, 7), downward(12, kWoodLight, 28, kWood), 2.0f);
    for (float x : {14.0f, 46.0f})
        canvas.fill(box(x, 12, x + 4, 56, 1), rgb(150, 150, 160));
    canvas.outlined(box(27, 23, 37, 35, 2), kSun, 1.5f);
}

void drawFireSign(PictureCanvas& canvas) {
    for (const auto& [a, b] : {std::pair<Point, Point>{{12, 56}, {52, 46}}, {{12, 46}, {52, 56}}})
        canvas.outlined(segment(a, b, 6), kWood, 1.5f);
    drawFlame(canvas, {32, 50}, 42);
}

void drawSpinSign(PictureCanvas& canvas) {
    canvas.outlined(circle({32, 34}, 25), kWoodDark, 1.5f);
    const Colour colours[] = {kSun, kInkLight, kSea, kInkLight, kLeaf, kInkLight};
    // Dividing by 6.0f keeps the fractions that integers would lose. The first wedge starts at the
    // top, and the coloured ones alternate with light ones.
    for (int i = 0; i < 6; ++i)
        canvas.fill(wedge({32, 34}, 22, i / 6.0f, (i + 1) / 6.0f), colours[i]);
    canvas.outlined(circle({32, 34}, 5), kWoodLight, 1.5f);
    canvas.outlined(polygon({{25, 2}, {39, 2}, {32, 14}}), kAlert, 1.5f);
}

void drawSoundSign(PictureCanvas& canvas) {
    drawSpeaker(canvas);
    for (float r : {10.0f, 18.0f}) {
        // The cut at x = 34 keeps the part of the ring to the right of the speaker; radii 10 and
        // 18 give the near and the far wave.
        const Shape wave = intersection(ring({32, 32}, r, 4), box(34, 0, 64, 64, 0));
        canvas.fill(grown(wave, 1.5f), kInk);
        canvas.fill(wave, kInkLight);
    }
}

void drawMuteSign(PictureCanvas& canvas) {
    drawSpeaker(canvas);
    outlinedSegments(canvas, {{40, 24}, {56, 40}}, 5, kAlert);
    outlinedSegments(canvas, {{56, 24}, {40, 40}}, 5, kAlert);
}

// ---- The title's picture and the wheel ----

namespace {

// The strokes of one block letter in a box one unit tall, from its top-left corner.
struct Stroke {
    Point a, b;
};
// Sizes are shares of the letter's height, and width is measured to stroke centre lines, so thick
// strokes can overhang it.
struct Letter {
    float width;
    std::vector<Stroke> strokes;
    bool bowl = false;  // D: a half ring closes the right side
};

Letter letter(char c) {
    switch (c) {
        case 'T':
            return {0.8f, {{{0, 0}, {0.8f, 0}}, {{0.4f, 0}, {0.4f, 1}}}};
        case 'I':
            return {0.3f, {{{0.15f, 0}, {0.15f, 1}}}};
        case 'D':
            // The bars end at 0.28, where a half circle of radius 0.5 takes over, and 0.28 + 0.5
            // is the width of 0.78.
            return {0.78f, {{{0, 0}, {0, 1}}, {{0, 0}, {0.28f, 0}}, {{0, 1}, {0.28f, 1}}}, true};
        case 'E':
            return {0.62f,
                    {{{0, 0}, {0, 1}},
                     {{0, 0}, {0.62f, 0}},
                     {{0, 0.5f}, {0.5f, 0.5f}},
                     {{0, 1}, {0.62f, 1}}}};
        case 'W':
            return {1.1f,
                    {{{0, 0}, {0.26f, 1}},
                     {{0.26f, 1}, {0.55f, 0.32f}},
                     {{0.55f, 0.32f}, {0.84f, 1}},
                     {{0.84f, 1}, {1.1f, 0}}}};
        case 'L':
            return {0.6f, {{{0, 0}, {0, 1}}, {{0, 1}, {0.6f, 1}}}};
        // A character with no case leaves a blank 0.4 wide, so a changed name needs a case for
        // each new letter.
        default:
            return {0.4f, {}};
    }
}

}  // namespace

// Measures the name to centre it, then collects its strokes and paints them in passes: shadows,
// ink, colour, highlight. A pass covers the whole name before the next begins, so no letter's ink
// or shadow lies over another's colour.
void drawTitle(PictureCanvas& canvas) {
    constexpr std::string_view kName = "TIDEWILD";
    constexpr float kHeight = 92, kStroke = 21, kGap = 0.2f;
    float width = 0;
    for (char c : kName)
        width += letter(c).width + kGap;
    // The loop adds a gap after the last letter too; dropping it keeps the name centred. The eight
    // widths sum to 5.28 and the seven gaps to 1.4, so the name is 6.68 * 92, about 615 units
    // wide.
    width -= kGap;
    const float scale = kHeight;
    const float left = (kTitleWidth - width * scale) / 2;
    const float top = (kTitleHeight - kHeight) / 2 - 6;
    // Every stroke of the name, in the canvas's pixels.
    std::vector<Shape> shapes;
    float x = left;
    for (char c : kName) {
        const Letter l = letter(c);
        for (const Stroke& s : l.strokes)
            shapes.push_back(segment({x + s.a.x * scale, top + s.a.y * scale},
                                     {x + s.b.x * scale, top + s.b.y * scale}, kStroke));
        if (l.bowl) {
            const float r = scale / 2;
            // The box below cuts the ring at this centre's x and stands kStroke clear on its other
            // sides, more than the ring's half width, so it trims the left alone.
            const Point centre{x + 0.28f * scale, top + r};
            shapes.push_back(intersection(
                ring(centre, r, kStroke),
                box(centre.x, top - kStroke, centre.x + r + kStroke, top + scale + kStroke, 0)));
        }
        x += (l.width + kGap) * scale;
    }
    for (const Shape& s : shapes) {
        Shape shadow = grown(s, 5);
        // The copy keeps the old function alive, since the next line replaces the one in shadow.
        // Sampling at p minus (5, 7) moves the shape right and down by that much.
        const auto inner = shadow.distance;
        shadow.distance = [inner](Point p) { return inner({p.x - 5, p.y - 7}); };
        // The box must follow the shift or the shadow would be cut off; left and top can stay, as
        // the larger box still encloses it.
        shadow.right += 5;
        shadow.bottom += 7;
        canvas.fill(shadow, withAlpha(kWoodDark, 0.85f));
    }
    for (const Shape& s : shapes)
        canvas.fill(grown(s, 5), kInk);
    const Paint sun = downward(top - 8, rgb(255, 232, 140), top + kHeight + 8, rgb(236, 140, 48));
    for (const Shape& s : shapes)
        canvas.fill(s, sun);
    // The light strip ends at top + 10, so it tints the tops of the letters and nearly the full
    // depth of the top bars, which end at top + 10.5.
    for (const Shape& s : shapes)
        canvas.fill(intersection(s, box(0, 0, kTitleWidth, top + 10, 0)),
                    rgb(255, 255, 255, 0.25f));
}

void drawLogo(PictureCanvas& canvas) {
    const Point centre{32, 32};
    canvas.fill(circle(centre, 31), kWoodDark);
    canvas.fill(circle(centre, 29), Paint::radial({32, 30}, 30, lighter(kSun, 0.55f), kSun));
    const Shape sea = intersection(circle(centre, 29), box(0, 40, 64, 64, 0));
    canvas.fill(sea, downward(40, kSea, 62, kSeaDeep));
    for (float y : {47.0f, 53.0f})
        canvas.fill(intersection(circle(centre, 27), segment({10, y}, {54, y}, 1.6f)),
                    withAlpha(kInkLight, 0.7f));
    canvas.outlined(ellipse({30, 41}, 17, 5), downward(36, lighter(kSand, 0.2f), 46, kSandDeep),
                    1.2f);
    const Axis trunk{{28, 41}, {36, 16}};
    // Seven pieces are drawn, at u = 0 to 0.96, thinning from 4.2 to about 2.8. The last runs past
    // the trunk's end to 1.11, where the leaves are then drawn over it.
    for (float u = 0; u < 1; u += 0.16f)
        canvas.outlined(segment(trunk.at(u, 0), trunk.at(u + 0.15f, 0.6f), 4.2f - u * 1.5f),
                        kWoodLight, 1.0f);
    for (const Point tip :
         {Point{18, 18}, Point{22, 10}, Point{36, 7}, Point{50, 12}, Point{52, 22}})
        drawLeaf(canvas, {36, 16}, tip, 7, kLeaf);
    for (const Point nut : {Point{34, 19}, Point{38, 19}})
        canvas.outlined(circle(nut, 2.2f), kWoodDark, 0.8f);
}

void drawRewardWheel(PictureCanvas& canvas) {
    const Point centre{32, 32};
    // The shade rings the rim evenly: the wheel turns, and an offset one would turn with it and
    // run off the picture's edge.
    canvas.fill(circle(centre, 31.4f), withAlpha(kInk, 0.3f));
    canvas.fill(circle(centre, 30.2f), kWoodDark);
    canvas.fill(circle(centre, 29), downward(2, kWoodLight, 62, kWood));
    const Colour colours[] = {lighter(kSand, 0.3f), lighter(kSea, 0.55f)};
    for (int i = 0; i < 6; ++i) {
        // The first wedge is centred on the top, from -1/12 to 1/12 of a turn, so a reward placed
        // at i / 6 of a turn sits midway across its wedge.
        const float middle = i / 6.0f;
        canvas.fill(wedge(centre, 26, middle - 1 / 12.0f, middle + 1 / 12.0f), colours[i % 2]);
    }
    for (int i = 0; i < 6; ++i) {
        const float edge = i / 6.0f + 1 / 12.0f;
        canvas.fill(segment(centre, onCircle(centre, 26, edge), 0.9f), kWood);
        canvas.outlined(circle(onCircle(centre, 27.5f, edge), 1.4f), kSun, 0.6f);
    }
    // The rewards in the order of the spin's pictures.
    const Drawing rewards[] = {drawApple, drawMeat, drawCoconut, drawWood, drawStone, drawMetal};
    // Pixels per unit come from the canvas width, because the view's origin is set in pixels and
    // the wheel works in units.
    const float scale = static_cast<float>(canvas.width()) / kIconUnits;
    for (int i = 0; i < 6; ++i) {
        const Point at = onCircle(centre, 17, i / 6.0f);
        constexpr float kIcon = 15;
        // Gives the reward a 64-unit square of its own, 15 units wide on the wheel and centred on
        // the point at. With scale 4 the first centre is (32, 15): the origin becomes (98, 30)
        // pixels and the scale 0.9375, so the square covers 60 pixels.
        canvas.setView({(at.x - kIcon / 2) * scale, (at.y - kIcon / 2) * scale},
                       scale * kIcon / 64);
        rewards[i](canvas);
    }
    // Without this the hub, and anything drawn afterwards, would land in the last reward's small
    // view.
    canvas.setView({0, 0}, scale);
    canvas.outlined(circle(centre, 5), Paint::radial({31, 31}, 6, lighter(kWoodLight, 0.3f), kWood),
                    1.2f);
}

void drawWheelPointer(PictureCanvas& canvas) {
    canvas.outlined(polygon({{16, 6}, {48, 6}, {32, 46}}),
                    downward(6, lighter(kAlert, 0.2f), 46, kAlertDeep), 3.0f);
    canvas.fill(circle({32, 16}, 5), kInkLight);
}

}  // namespace pictures
