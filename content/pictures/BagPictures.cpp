/*
 * Paints five bag icons as stacked vector shapes in a 64-unit square whose y grows downwards.
 * Later shapes cover earlier ones, so the order of calls decides what is in front. The three
 * backpacks share one routine and differ only in a small record of colours, height and bedroll,
 * while the pouch and the satchel have shapes of their own.
 */
#include "content/pictures/BagPictures.h"

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

// A backpack seen from the front; bigger packs stand taller, and the largest carries a bedroll.
struct BackpackLook {
    Colour body, trim;
    // The y of the body's upper edge. The lower edge stays at 58, so a smaller value makes a
    // taller pack: 18 gives 40 units, 6 gives 52.
    float top;
    bool bedroll;
};

Paint bagShade(Colour colour, float top, float bottom) {
    return Paint::linear({0, top}, lighter(colour, 0.2f), {0, bottom}, darker(colour, 0.3f));
}

void drawBackpack(PictureCanvas& canvas, const BackpackLook& look) {
    // The carrying loop, the body, the flap, a front pocket and its buckle.
    canvas.fill(ring({32, look.top + 1}, 5, 4), kInk);
    // The narrower ring on the same circle leaves the ink showing as an outline. The body comes
    // next and hides the loop's lower part.
    canvas.fill(ring({32, look.top + 1}, 5, 2), look.trim);
    canvas.outlined(roundedRect({13, look.top}, {51, 58}, 9), bagShade(look.body, look.top, 58));
    canvas.outlined(roundedRect({13, look.top}, {51, look.top + 14}, 8),
                    bagShade(darker(look.body, 0.1f), look.top, look.top + 14));
    // The pocket and buckle stay put whatever the pack's height. The flap ends at top + 14, so a
    // top above 24 would push it into the pocket at 38.
    canvas.outlined(roundedRect({19, 38}, {45, 54}, 4), bagShade(look.trim, 38, 54));
    canvas.fill(segment({32, look.top + 10}, {32, 42}, 3), darker(look.trim, 0.2f));
    canvas.outlined(roundedRect({29, 39}, {35, 44}, 1), rgb(200, 180, 90), 0.8f);
    drawStitches(canvas, {21, 50}, {43, 50}, 6, lighter(look.trim, 0.4f));
    // Drawn last because the roll overlaps the body's bottom edge, from 52 to 62 against 58, and
    // sticks out 4 units on both sides.
    if (look.bedroll) {
        const Colour roll = rgb(60, 95, 150);
        canvas.outlined(roundedRect({9, 52}, {55, 62}, 5), bagShade(roll, 52, 62));
        canvas.fill(segment({20, 52}, {20, 62}, 2), rgb(60, 40, 25));
        canvas.fill(segment({44, 52}, {44, 62}, 2), rgb(60, 40, 25));
    }
}

}  // namespace

void drawSmallPouch(PictureCanvas& canvas) {
    const Colour hide = rgb(165, 120, 75);
    // A round bag gathered at the neck by its drawstring.
    canvas.outlined(polygon({{24, 24}, {40, 24}, {44, 14}, {20, 14}}), bagShade(hide, 14, 24));
    canvas.outlined(circle({32, 40}, 18), Paint::shaded({32, 40}, 18, hide));
    canvas.outlined(roundedRect({22, 22}, {42, 27}, 2), darker(hide, 0.4f), 1.0f);
    canvas.outlined(segment({40, 25}, {48, 36}, 1.6f), rgb(220, 195, 140), 0.8f);
    canvas.outlined(circle({48, 37}, 2), rgb(220, 195, 140), 0.8f);
    drawGleam(canvas, {25, 35}, 5, 3, 0.3f);
}

void drawSatchel(PictureCanvas& canvas) {
    const Colour leather = rgb(140, 95, 60);
    // The shoulder strap behind, then the bag, its flap and the buckle.
    canvas.fill(ring({32, 30}, 20, 4.5f), kInk);
    // The box ending at y 30 keeps just the strap's upper half. The ink ring needs no such cut,
    // since the bag drawn next covers its lower half.
    canvas.fill(intersection(ring({32, 30}, 20, 2.5f), roundedRect({0, 0}, {64, 30}, 0)),
                darker(leather, 0.2f));
    canvas.outlined(roundedRect({8, 26}, {56, 56}, 5), bagShade(leather, 26, 56));
    canvas.outlined(polygon({{8, 30}, {8, 26}, {56, 26}, {56, 30}, {50, 44}, {14, 44}}),
                    bagShade(darker(leather, 0.12f), 26, 44));
    drawStitches(canvas, {14, 40}, {50, 40}, 8, lighter(leather, 0.4f));
    canvas.outlined(roundedRect({28, 40}, {36, 48}, 1.5f), rgb(205, 180, 90), 0.9f);
}

void drawCanvasBackpack(PictureCanvas& canvas) {
    drawBackpack(canvas, {rgb(175, 165, 125), rgb(150, 140, 100), 18, false});
}

void drawHikingBackpack(PictureCanvas& canvas) {
    drawBackpack(canvas, {rgb(60, 115, 70), rgb(45, 85, 55), 12, false});
}

void drawExpeditionBackpack(PictureCanvas& canvas) {
    drawBackpack(canvas, {rgb(205, 90, 40), rgb(160, 65, 30), 6, true});
}

}  // namespace pictures
