/*
 * Paints food by layering shapes from back to front: an inked silhouette, a shaded body, surface
 * marks, then a gleam on top. Raw and cooked meat share one steak routine and differ only in the
 * colours and the grill flag they pass. All coordinates are fixed in the 64-unit square, so the
 * caller's view decides the final size.
 */
#include "content/pictures/FoodPictures.h"

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

// A steak: the cut's outline, a rim of fat, the flesh and its marbling, and grill marks once
// cooked.
struct SteakLook {
    // Filled by position in the two meat drawings, so the order of these fields matters: swapping
    // two colours would still compile.
    Colour fat, flesh, marbling;
    bool grilled;
};

void drawSteak(PictureCanvas& canvas, const SteakLook& look) {
    const std::vector<Point> cut = {{8, 30},  {14, 17}, {28, 12}, {44, 14}, {56, 24},
                                    {57, 38}, {48, 50}, {32, 53}, {16, 49}, {9, 41}};
    canvas.outlined(polygon(cut), Paint::linear({0, 12}, lighter(look.fat, 0.2f), {0, 53},
                                                darker(look.fat, 0.15f)));
    const Point heart{33, 33};
    std::vector<Point> inner;
    // The flesh is the same outline pulled toward the heart, so the rim of fat follows the cut.
    // The point (8, 30) becomes (33 - 25 * 0.8, 33 - 3 * 0.78), about (13, 30.7).
    for (const Point& p : cut)
        inner.push_back({heart.x + (p.x - heart.x) * 0.8f, heart.y + (p.y - heart.y) * 0.78f});
    canvas.fill(polygon(inner), Paint::shaded(heart, 22, look.flesh));
    canvas.fill(segment({18, 30}, {30, 25}, 1.4f), look.marbling);
    canvas.fill(segment({34, 38}, {46, 33}, 1.4f), look.marbling);
    canvas.fill(segment({24, 42}, {32, 40}, 1.2f), look.marbling);
    // The bone of a T-bone cut.
    canvas.fill(ellipse({41, 27}, 4, 2.5f, -0.4f), rgb(245, 235, 215));
    if (look.grilled) {
        // Each bar leans right as it rises: for x 18 it runs from (14, 44) to (22, 20). The slight
        // transparency lets the marbling show through.
        for (float x : {18.0f, 28.0f, 38.0f, 48.0f})
            canvas.fill(segment({x - 4, 44}, {x + 4, 20}, 2.2f), rgb(55, 30, 18, 0.85f));
    }
    drawGleam(canvas, {24, 22}, 6, 3, 0.35f);
}

}  // namespace

void drawApple(PictureCanvas& canvas) {
    const Colour red = rgb(205, 30, 35);
    // Two lobes make the dip at the top where the stem sits.
    canvas.fill(grown(circle({25, 37}, 17), 1.5f), kInk);
    // Both ink shapes go down before either red lobe; outlining the lobes one after the other
    // would leave an ink line across the middle of the apple.
    canvas.fill(grown(circle({39, 37}, 17), 1.5f), kInk);
    // Both lobes use the same shading centre, so the light runs across them as on one body.
    canvas.fill(circle({25, 37}, 17), Paint::shaded({30, 37}, 22, red));
    canvas.fill(circle({39, 37}, 17), Paint::shaded({30, 37}, 22, red));
    canvas.fill(ellipse({32, 22}, 4, 2), darker(red, 0.45f));
    canvas.outlined(segment({32, 22}, {34, 9}, 2.5f), rgb(100, 65, 30), 1.0f);
    drawLeaf(canvas, {35, 13}, {50, 8}, 8, rgb(70, 160, 50));
    drawGleam(canvas, {21, 30}, 5, 3);
}

void drawCoconut(PictureCanvas& canvas) {
    const Colour husk = rgb(115, 72, 38);
    const Point centre{32, 34};
    canvas.outlined(circle(centre, 23), Paint::shaded(centre, 23, husk));
    // Fibres on the husk.
    for (int i = 0; i < 7; ++i) {
        // The remainders stagger the ends so the fibres look uneven: i = 5 gives x 41, a top at 24
        // and a bottom at 42.
        const float x = 16 + static_cast<float>(i) * 5;
        canvas.fill(segment({x, 20 + (i % 2) * 4.0f}, {x + 3, 48 - (i % 3) * 3.0f}, 0.8f),
                    darker(husk, 0.3f));
    }
    // The three eyes, in a triangle on the face of the nut.
    for (const Point& eye : {Point{25, 29}, Point{39, 29}, Point{32, 41}})
        canvas.fill(ellipse(eye, 4, 4.6f),
                    Paint::radial(eye, 4.6f, rgb(30, 18, 10), rgb(75, 45, 22)));
    drawGleam(canvas, {22, 20}, 5, 3, 0.3f);
}

void drawMeat(PictureCanvas& canvas) {
    drawSteak(canvas, {rgb(245, 225, 205), rgb(200, 55, 65), rgb(240, 160, 165), false});
}

void drawCookedMeat(PictureCanvas& canvas) {
    drawSteak(canvas, {rgb(200, 150, 95), rgb(140, 72, 38), rgb(175, 110, 65), true});
}

void drawBread(PictureCanvas& canvas) {
    const Colour crust = rgb(200, 135, 60);
    canvas.outlined(ellipse({32, 38}, 26, 16),
                    Paint::linear({0, 22}, lighter(crust, 0.2f), {0, 54}, darker(crust, 0.35f)));
    // The lighter top sits 5 units above the loaf's centre, which leaves a thick band of dark
    // crust along the bottom.
    canvas.fill(ellipse({32, 33}, 22, 10), lighter(crust, 0.12f));
    // The baker's slashes.
    for (float x : {20.0f, 31.0f, 42.0f})
        canvas.fill(segment({x - 3, 38}, {x + 4, 27}, 2.5f), rgb(240, 205, 140));
    drawGleam(canvas, {22, 28}, 6, 3, 0.35f);
}

}  // namespace pictures
