/*
 * Paints the wearable items, from sweater to earrings, as layered shapes in a 64-unit square with
 * y growing downwards. Each function draws one icon and keeps no state, so only the order of calls
 * within it matters: later shapes hide the ends and seams of earlier ones. Cloth and leather share
 * one top-to-bottom shading helper, and the necklace repeats a shell helper along its cord.
 * Repeated or mirrored parts come from short loops over offsets or angles.
 */
#include "content/pictures/ClothingPictures.h"

#include <cmath>

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

// Callers usually pass the shape's own upper and lower y, so the full range from light to dark
// falls on it.
Paint clothShade(Colour cloth, float top, float bottom) {
    return Paint::linear({0, top}, lighter(cloth, 0.2f), {0, bottom}, darker(cloth, 0.3f));
}

// A fan-shaped scallop shell hanging from its hinge.
void drawShell(PictureCanvas& canvas, Point hinge, float size) {
    const Colour shell = rgb(245, 215, 195);
    std::vector<Point> fan = {hinge};
    // Seven rim points from 0.5 to 2.72 radians, centred near a quarter turn, which points down
    // because y grows downwards. With the hinge as first point the polygon closes into a fan.
    for (int i = 0; i <= 6; ++i) {
        const float angle = 0.5f + static_cast<float>(i) * 0.37f;
        fan.push_back({hinge.x + std::cos(angle) * size, hinge.y + std::sin(angle) * size});
    }
    canvas.outlined(polygon(fan), Paint::radial(hinge, size, lighter(shell, 0.3f), shell), 1.0f);
    // Ribs run to the inner five rim points only, since the first and last lie on the fan's
    // straight edges, already outlined. They stop at 0.9 of the size, short of the rim.
    for (int i = 1; i < 6; ++i) {
        const float angle = 0.5f + static_cast<float>(i) * 0.37f;
        canvas.fill(segment(hinge,
                            {hinge.x + std::cos(angle) * size * 0.9f,
                             hinge.y + std::sin(angle) * size * 0.9f},
                            0.6f),
                    darker(shell, 0.25f));
    }
}

}  // namespace

void drawThickclothes(PictureCanvas& canvas) {
    const Colour wool = rgb(100, 120, 80);
    // A folded-out sweater: body and sleeves in one outline.
    canvas.outlined(polygon({{20, 10},
                             {26, 12},
                             {38, 12},
                             {44, 10},
                             {58, 22},
                             {60, 38},
                             {52, 38},
                             {48, 28},
                             {48, 56},
                             {16, 56},
                             {16, 28},
                             {12, 38},
                             {4, 38},
                             {6, 22}}),
                    clothShade(wool, 10, 56));
    canvas.outlined(ellipse({32, 13}, 7, 3.5f), darker(wool, 0.35f), 1.0f);
    // Three hem lines, at 48, 50.5 and 53; the next step, 55.5, ends the loop. The vertical knit
    // lines below stop at 45 to stay clear of them.
    for (float y = 48; y < 55; y += 2.5f)
        canvas.fill(segment({17, y}, {47, y}, 0.7f), darker(wool, 0.25f));
    for (float x : {24.0f, 32.0f, 40.0f})
        canvas.fill(segment({x, 20}, {x, 45}, 0.7f), darker(wool, 0.2f));
}

void drawStrawHat(PictureCanvas& canvas) {
    const Colour straw = rgb(230, 200, 120);
    canvas.outlined(ellipse({32, 40}, 28, 11), clothShade(straw, 29, 51));
    // The crown is an ellipse reaching from 16 to 56, cut off at 38 so that it sits on the brim
    // with a flat base.
    canvas.outlined(intersection(ellipse({32, 36}, 15, 20), roundedRect({10, 10}, {54, 38}, 0)),
                    clothShade(straw, 16, 38));
    canvas.fill(roundedRect({17, 31}, {47, 37}, 0), rgb(190, 45, 40));
    // The weave.
    for (float x = 12; x < 54; x += 5)
        canvas.fill(segment({x, 44}, {x + 2, 48}, 0.6f), darker(straw, 0.3f));
}

void drawLeatherVest(PictureCanvas& canvas) {
    const Colour leather = rgb(120, 72, 40);
    // Draws one half and its mirror image: offsets count outwards from the centre line at 32, so
    // x(24) is 8 on the left and 56 on the right. The innermost offset of 2 leaves a 4-unit
    // opening at the front.
    for (float side : {-1.0f, 1.0f}) {
        const auto x = [side](float offset) { return 32 + side * offset; };
        canvas.outlined(polygon({{x(2), 56},
                                 {x(2), 30},
                                 {x(8), 10},
                                 {x(15), 8},
                                 {x(18), 18},
                                 {x(24), 22},
                                 {x(24), 56}}),
                        clothShade(side < 0 ? leather : darker(leather, 0.1f), 8, 56));
        drawStitches(canvas, {x(5), 32}, {x(5), 54}, 6, lighter(leather, 0.45f));
    }
    // The buttons sit at x 27, on the left half's stitch line, so they must come after the loop.
    for (float y : {34.0f, 44.0f})
        canvas.outlined(circle({27, y}, 1.6f), rgb(220, 200, 160), 0.8f);
}

void drawCanvasTrousers(PictureCanvas& canvas) {
    const Colour canvasCloth = rgb(160, 150, 110);
    canvas.outlined(polygon({{14, 8}, {50, 8}, {54, 58}, {38, 58}, {32, 24}, {26, 58}, {10, 58}}),
                    clothShade(canvasCloth, 8, 58));
    canvas.fill(roundedRect({14, 8}, {50, 14}, 1), darker(canvasCloth, 0.25f));
    canvas.fill(segment({32, 14}, {32, 24}, 0.8f), darker(canvasCloth, 0.4f));
    // Belt loops reach one unit past the waistband at both ends, from 7 to 15 over a band from 8
    // to 14.
    for (float x : {20.0f, 26.0f, 38.0f, 44.0f})
        canvas.fill(roundedRect({x - 1, 7}, {x + 1, 15}, 0.5f), kInk);
}

void drawSandals(PictureCanvas& canvas) {
    const Colour sole = rgb(150, 105, 60);
    for (float x : {20.0f, 44.0f}) {
        // Raises the right sandal by 4 units so that the pair looks staggered. Every part of a
        // sandal has to add it to stay together.
        const float lift = x < 32 ? 0 : -4;
        canvas.outlined(roundedRect({x - 9, 8 + lift}, {x + 9, 58 + lift}, 8),
                        clothShade(sole, 8, 58));
        canvas.outlined(roundedRect({x - 10, 20 + lift}, {x + 10, 25 + lift}, 2),
                        darker(sole, 0.35f), 1.0f);
        canvas.outlined(roundedRect({x - 10, 36 + lift}, {x + 10, 41 + lift}, 2),
                        darker(sole, 0.35f), 1.0f);
    }
}

void drawWorkGloves(PictureCanvas& canvas) {
    const Colour hide = rgb(190, 155, 95);
    // One gradient serves fingers, thumb and palm, so the shading runs on across the joins.
    const Paint shade = clothShade(hide, 6, 50);
    // Four fingers and a thumb on a palm, then the cuff.
    for (int i = 0; i < 4; ++i) {
        const float x = 21 + static_cast<float>(i) * 7;
        // The finger tips follow an arc: their end points lie at about 13.9, 10.9, 12.1 and 15.1,
        // which makes the second the longest. The lower ends at 30 are hidden by the palm drawn
        // afterwards.
        canvas.outlined(
            segment({x, 30}, {x, 10 + std::abs(static_cast<float>(i) - 1.3f) * 3}, 6.5f), shade);
    }
    canvas.outlined(segment({18, 40}, {9, 26}, 7), shade);
    canvas.outlined(roundedRect({16, 24}, {46, 48}, 6), shade);
    canvas.outlined(roundedRect({15, 46}, {47, 58}, 2), darker(hide, 0.3f));
    drawStitches(canvas, {18, 52}, {44, 52}, 6, lighter(hide, 0.4f));
}

void drawShellNecklace(PictureCanvas& canvas) {
    // The cord hangs in a curve; shells hang along its lower half.
    canvas.fill(intersection(ring({32, 26}, 22, 2.2f), roundedRect({0, 20}, {64, 64}, 0)),
                rgb(110, 80, 50));
    // The cord's upper part is the same ring cut at y 20, but fainter, so it seems to pass behind
    // the neck.
    canvas.fill(intersection(ring({32, 26}, 22, 2.2f), roundedRect({0, 0}, {64, 20}, 0)),
                rgb(110, 80, 50, 0.6f));
    // The angles are spread evenly about 1.57, the lowest point of the cord, and use the cord's
    // own centre and radius. That middle shell hangs from about {32, 48}.
    for (float angle : {0.35f, 0.95f, 1.57f, 2.19f, 2.79f})
        drawShell(canvas, {32 + std::cos(angle) * 22, 26 + std::sin(angle) * 22}, 8);
}

void drawDriftwoodRing(PictureCanvas& canvas) {
    const Colour driftwood = rgb(170, 145, 115);
    const Point centre{32, 34};
    canvas.fill(ring(centre, 18, 13), kInk);
    canvas.fill(ring(centre, 18, 10), Paint::shaded(centre, 24, driftwood));
    // Ten steps of 0.63 radians make about one full turn. Each grain line also turns by 0.3 on its
    // way from radius 15 to 21, so it slants across the band.
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 0.63f;
        canvas.fill(segment({centre.x + std::cos(angle) * 15, centre.y + std::sin(angle) * 15},
                            {centre.x + std::cos(angle + 0.3f) * 21,
                             centre.y + std::sin(angle + 0.3f) * 21},
                            0.7f),
                    darker(driftwood, 0.3f));
    }
}

void drawPearlEarrings(PictureCanvas& canvas) {
    for (float x : {20.0f, 44.0f}) {
        canvas.fill(intersection(ring({x, 18}, 6, 1.6f), roundedRect({x - 8, 8}, {x + 8, 20}, 0)),
                    rgb(215, 180, 80));
        // Joins the right end of the hook to the pearl. It ends at 32, just inside the pearl's top
        // edge at 31, so the pearl must be drawn after it.
        canvas.fill(segment({x + 6, 18}, {x, 32}, 1.4f), rgb(215, 180, 80));
        const Point pearl{x, 40};
        canvas.outlined(circle(pearl, 9), Paint::shaded(pearl, 9, rgb(235, 232, 240)), 1.0f);
        drawGleam(canvas, {x - 3, 36}, 3, 2, 0.8f);
    }
}

}  // namespace pictures
