/*
 * Paints four bust portraits through one routine that takes a set of colours and two switches.
 * Each public function writes its look as a braced list, so the field order matters: hair, shirt,
 * long hair, crafted. The drawing goes from back to front because a later fill covers an earlier
 * one: backdrop, hair behind, shoulders, vest, neck, head, hair on top, face and last the hat.
 */
#include "content/pictures/PortraitPictures.h"

#include "content/pictures/Sketch.h"

namespace pictures {

namespace {

constexpr Colour kSkin = rgb(230, 185, 150);
constexpr Colour kLeather = rgb(120, 72, 40);
constexpr Colour kStraw = rgb(230, 200, 120);

// A player model's look: long hair falls behind the shoulders; crafted clothes add a leather
// vest over the shirt and a straw hat.
struct PortraitLook {
    Colour hair, shirt;
    bool longHair, crafted;
};

void drawPortrait(PictureCanvas& canvas, const PortraitLook& look) {
    canvas.fill(roundedRect({0, 0}, {64, 64}, 8),
                Paint::linear({0, 0}, rgb(150, 205, 225), {0, 64}, rgb(90, 160, 190)));
    if (look.longHair)
        canvas.outlined(roundedRect({17, 14}, {47, 50}, 12), look.hair);
    // Shoulders, neck, head.
    canvas.outlined(
        roundedRect({8, 46}, {56, 72}, 14),
        Paint::linear({0, 46}, lighter(look.shirt, 0.2f), {0, 64}, darker(look.shirt, 0.2f)));
    if (look.crafted) {
        // The sign mirrors one vest panel about x = 32. Its inner bottom corner falls at 27 on the
        // left and 37 on the right, leaving ten units of shirt between.
        for (float side : {-1.0f, 1.0f})
            canvas.outlined(
                polygon({{32 + side * 5, 64},
                         {32 + side * 8, 48},
                         {32 + side * 18, 47},
                         {32 + side * 24, 64}}),
                Paint::linear({0, 46}, lighter(kLeather, 0.15f), {0, 64}, darker(kLeather, 0.2f)));
    }
    canvas.outlined(roundedRect({27, 38}, {37, 50}, 3), darker(kSkin, 0.1f), 1.0f);
    canvas.outlined(ellipse({32, 30}, 12, 14), Paint::shaded({32, 30}, 14, kSkin));
    // Hair over the top of the head, then the face.
    canvas.fill(intersection(ellipse({32, 27}, 13, 13), roundedRect({0, 0}, {64, 24}, 0)),
                look.hair);
    canvas.fill(ellipse({20.5f, 31}, 2, 3.5f), darker(kSkin, 0.1f));
    canvas.fill(ellipse({43.5f, 31}, 2, 3.5f), darker(kSkin, 0.1f));
    for (float x : {27.0f, 37.0f}) {
        canvas.fill(circle({x, 30}, 1.7f), rgb(40, 30, 25));
        canvas.fill(segment({x - 2.5f, 26}, {x + 2.5f, 26}, 1.2f), darker(look.hair, 0.1f));
    }
    canvas.fill(segment({32, 31}, {31, 35}, 1.0f), darker(kSkin, 0.25f));
    // Cutting the ring at y = 37 leaves its lowest arc as the mouth: the ring is centred on 34
    // with radius 5, so the arc's middle runs through y = 39.
    canvas.fill(intersection(ring({32, 34}, 5, 1.3f), roundedRect({0, 37}, {64, 64}, 0)),
                rgb(170, 80, 70));
    if (look.crafted) {
        canvas.outlined(ellipse({32, 19}, 22, 5), Paint::linear({0, 14}, lighter(kStraw, 0.2f),
                                                                {0, 24}, darker(kStraw, 0.2f)));
        // The crown follows the brim so that its flat cut at y = 18 lies over the brim, which
        // spans y 14 to 24.
        canvas.outlined(intersection(ellipse({32, 17}, 11, 11), roundedRect({0, 0}, {64, 18}, 0)),
                        kStraw);
        canvas.fill(roundedRect({21, 14}, {43, 17}, 0), rgb(190, 45, 40));
    }
}

}  // namespace

void drawMalePortrait(PictureCanvas& canvas) {
    drawPortrait(canvas, {rgb(90, 60, 35), rgb(70, 110, 170), false, false});
}

void drawFemalePortrait(PictureCanvas& canvas) {
    drawPortrait(canvas, {rgb(60, 35, 25), rgb(185, 90, 120), true, false});
}

void drawClothedMalePortrait(PictureCanvas& canvas) {
    drawPortrait(canvas, {rgb(90, 60, 35), rgb(235, 225, 200), false, true});
}

void drawClothedFemalePortrait(PictureCanvas& canvas) {
    drawPortrait(canvas, {rgb(60, 35, 25), rgb(235, 225, 200), true, true});
}

}  // namespace pictures
