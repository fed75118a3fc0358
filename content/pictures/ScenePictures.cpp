#include "content/pictures/ScenePictures.h"

#include <cmath>

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

constexpr Colour kSand = rgb(235, 210, 150);
constexpr Colour kPalmGreen = rgb(50, 140, 60);

// The canvas's extent in drawing units: the same scene drawn finer keeps its layout.
float widthOf(const PictureCanvas& canvas) {
    return static_cast<float>(canvas.width()) / canvas.scale();
}
float heightOf(const PictureCanvas& canvas) {
    return static_cast<float>(canvas.height()) / canvas.scale();
}

// Fills the sky and gives back its paint, for shapes that must look cut out of it.
Paint drawSky(PictureCanvas& canvas, Colour top, Colour horizon) {
    const Paint sky = Paint::linear({0, 0}, top, {0, heightOf(canvas) * 0.6f}, horizon);
    canvas.fill(roundedRect({0, 0}, {widthOf(canvas), heightOf(canvas)}, 0), sky);
    return sky;
}

void drawGlow(PictureCanvas& canvas, Point centre, float radius, Colour colour, float alpha) {
    canvas.fill(circle(centre, radius),
                Paint::radial(centre, radius, withAlpha(colour, alpha), withAlpha(colour, 0)));
}

void drawSun(PictureCanvas& canvas, Point centre, float radius, Colour colour) {
    drawGlow(canvas, centre, radius * 3, colour, 0.5f);
    canvas.fill(circle(centre, radius), colour);
}

// The sea from the horizon down, darker toward the horizon, with a few wave strokes.
void drawSea(PictureCanvas& canvas, float horizon, Colour colour) {
    canvas.fill(roundedRect({0, horizon}, {widthOf(canvas), heightOf(canvas)}, 0),
                Paint::linear({0, horizon}, darker(colour, 0.2f), {0, heightOf(canvas)},
                              lighter(colour, 0.15f)));
    for (int i = 0; i < 9; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 71.0f, widthOf(canvas));
        const float y =
            horizon + 6 + static_cast<float>(i % 4) * (heightOf(canvas) - horizon) * 0.22f;
        canvas.fill(segment({x, y}, {x + 14, y}, 1.5f), lighter(colour, 0.35f));
    }
}

// A palm from its foot: a curved trunk of stacked segments, a crown of fronds, coconuts.
void drawPalm(PictureCanvas& canvas, Point foot, float height, float lean, Colour leaves) {
    Point at = foot;
    constexpr int kPieces = 8;
    for (int i = 0; i < kPieces; ++i) {
        const float t = static_cast<float>(i + 1) / kPieces;
        const Point next{foot.x + lean * height * t * t, foot.y - height * t};
        canvas.outlined(segment(at, next, height * 0.07f * (1.2f - t * 0.4f)),
                        i % 2 ? rgb(150, 105, 60) : rgb(125, 85, 50), 0.8f);
        at = next;
    }
    for (int i = 0; i < 6; ++i) {
        const float angle = 3.3f + static_cast<float>(i) * 0.55f;
        const float reach = height * (i == 0 || i == 5 ? 0.55f : 0.5f);
        const float droop = std::abs(std::cos(angle)) * reach * 0.45f;
        drawLeaf(canvas, at,
                 {at.x + std::cos(angle) * reach, at.y + std::sin(angle) * reach * 0.6f + droop},
                 height * 0.16f, leaves);
    }
    for (float dx : {-2.5f, 2.5f})
        canvas.outlined(circle({at.x + dx * height * 0.02f, at.y + height * 0.04f}, height * 0.04f),
                        rgb(110, 70, 35), 0.7f);
}

void drawIsland(PictureCanvas& canvas, Point centre, float rx, float ry, Colour sand) {
    canvas.fill(ellipse({centre.x, centre.y + ry * 0.3f}, rx * 1.08f, ry * 0.9f),
                rgb(120, 200, 210, 0.6f));
    canvas.outlined(ellipse(centre, rx, ry),
                    Paint::linear({0, centre.y - ry}, lighter(sand, 0.2f), {0, centre.y + ry},
                                  darker(sand, 0.15f)),
                    1.0f);
}

}  // namespace

void drawMorningIsland(PictureCanvas& canvas) {
    drawSky(canvas, rgb(120, 180, 230), rgb(215, 235, 245));
    drawSun(canvas, {50, 40}, 14, rgb(255, 240, 170));
    drawSea(canvas, 80, rgb(40, 130, 180));
    drawIsland(canvas, {140, 100}, 70, 14, kSand);
    drawRock(canvas, {185, 96}, 8, rgb(130, 130, 135));
    drawPalm(canvas, {125, 100}, 58, 0.35f, kPalmGreen);
    drawPalm(canvas, {150, 102}, 44, -0.3f, darker(kPalmGreen, 0.1f));
}

void drawBeachCloseUp(PictureCanvas& canvas) {
    drawSky(canvas, rgb(90, 160, 225), rgb(190, 225, 245));
    drawSun(canvas, {210, 26}, 12, rgb(255, 250, 200));
    drawSea(canvas, 64, rgb(30, 140, 175));
    // The beach rising toward the viewer, wet sand at its edge.
    canvas.fill(polygon({{0, 96}, {90, 88}, {256, 104}, {256, 144}, {0, 144}}),
                darker(kSand, 0.15f));
    canvas.fill(polygon({{0, 100}, {90, 93}, {256, 110}, {256, 144}, {0, 144}}),
                Paint::linear({0, 95}, kSand, {0, 144}, lighter(kSand, 0.2f)));
    drawPalm(canvas, {40, 138}, 110, 0.45f, kPalmGreen);
    drawRock(canvas, {200, 124}, 12, rgb(140, 138, 135));
    drawRock(canvas, {222, 130}, 8, rgb(120, 120, 125));
    // A bottle washed up on the sand.
    canvas.outlined(ellipse({140, 126}, 12, 4.5f, -0.2f), rgb(110, 180, 165, 0.85f), 1.0f);
    canvas.outlined(roundedRect({126, 126}, {130, 131}, 1), rgb(170, 120, 70), 0.8f);
}

void drawSunsetIsland(PictureCanvas& canvas) {
    drawSky(canvas, rgb(110, 60, 130), rgb(250, 150, 80));
    drawSun(canvas, {128, 84}, 20, rgb(255, 200, 110));
    drawSea(canvas, 84, rgb(150, 80, 90));
    // The sun's glitter on the water: broken strokes like the waves', so that a plate laid over
    // the sea never shows it as an empty bar.
    for (const float left : {100.0f, 120.0f, 140.0f})
        canvas.fill(segment({left, 87}, {left + 16, 87}, 1.5f), rgb(255, 190, 120, 0.7f));
    const Colour shadow = rgb(50, 30, 40);
    drawIsland(canvas, {60, 110}, 55, 10, darker(kSand, 0.5f));
    drawPalm(canvas, {50, 110}, 60, 0.4f, shadow);
    drawPalm(canvas, {76, 112}, 40, -0.35f, shadow);
}

void drawNightCamp(PictureCanvas& canvas) {
    const Paint sky = drawSky(canvas, rgb(10, 15, 45), rgb(40, 55, 100));
    for (int i = 0; i < 24; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 97.0f + 13, widthOf(canvas));
        const float y = std::fmod(static_cast<float>(i) * 37.0f + 5, 70.0f);
        canvas.fill(circle({x, y}, i % 3 ? 0.8f : 1.3f), rgb(255, 255, 230, 0.9f));
    }
    // A crescent moon: the full disc, sky over most of it, then its haze.
    const Colour moonlight = rgb(240, 240, 220);
    canvas.fill(circle({205, 30}, 11), moonlight);
    canvas.fill(circle({210, 26}, 10), sky);
    drawGlow(canvas, {205, 30}, 30, moonlight, 0.25f);
    drawSea(canvas, 82, rgb(20, 40, 80));
    drawIsland(canvas, {120, 108}, 80, 16, darker(kSand, 0.45f));
    drawPalm(canvas, {88, 106}, 55, 0.3f, rgb(25, 60, 40));
    // The campfire and its glow on the sand.
    drawGlow(canvas, {140, 104}, 30, rgb(255, 150, 50), 0.55f);
    for (float dx : {-6.0f, 6.0f})
        canvas.outlined(segment({140 - dx, 110}, {140 + dx, 104}, 3), rgb(100, 65, 35), 0.8f);
    drawFlame(canvas, {140, 108}, 18);
}

void drawRaftAtSea(PictureCanvas& canvas) {
    drawSky(canvas, rgb(120, 135, 155), rgb(200, 205, 210));
    for (const Point& cloud : {Point{60, 30}, Point{90, 26}, Point{180, 40}, Point{205, 34}})
        canvas.fill(ellipse(cloud, 26, 10), rgb(235, 238, 240, 0.85f));
    drawSea(canvas, 76, rgb(45, 100, 140));
    drawIsland(canvas, {215, 80}, 26, 4, kSand);
    drawPalm(canvas, {215, 80}, 20, 0.3f, kPalmGreen);
    // The raft: logs lashed side by side, a mast and a patched sail.
    for (int i = 0; i < 5; ++i) {
        const float x = 80 + static_cast<float>(i) * 12;
        canvas.outlined(roundedRect({x, 108}, {x + 11, 118}, 4), rgb(150, 105, 60), 1.0f);
    }
    canvas.outlined(segment({110, 108}, {110, 58}, 3), rgb(110, 75, 45), 0.8f);
    canvas.outlined(polygon({{112, 62}, {146, 98}, {112, 100}}), rgb(235, 225, 200), 1.0f);
    canvas.fill(roundedRect({120, 84}, {130, 94}, 1), rgb(200, 185, 150));
}

}  // namespace pictures
