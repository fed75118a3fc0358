#include "content/pictures/SignPictures.h"

#include "content/pictures/Palette.h"

namespace pictures {

void drawPointerArrow(PictureCanvas& canvas) {
    constexpr Colour kSignal = rgb(255, 196, 40);
    // The shaft and the head are one outline, so the rim runs round them without a seam.
    canvas.outlined(polygon({{6, 24}, {34, 24}, {34, 10}, {60, 32}, {34, 54}, {34, 40}, {6, 40}}),
                    Paint::linear({0, 10}, lighter(kSignal, 0.35f), {0, 54}, darker(kSignal, 0.2f)),
                    3.0f);
}

void drawSaveSign(PictureCanvas& canvas) {
    using namespace palette;
    // The disk's body, its top-right corner cut off as on a real disk.
    canvas.outlined(
        polygon({{8, 12}, {12, 8}, {50, 8}, {56, 14}, {56, 52}, {52, 56}, {12, 56}, {8, 52}}),
        Paint::linear({0, 8}, lighter(kSea, 0.2f), {0, 56}, kSeaDeep), 2.0f);
    // The metal shutter with its window.
    canvas.outlined(roundedRect({20, 8}, {44, 24}, 2), rgb(206, 210, 216), 1.5f);
    canvas.fill(roundedRect({34, 11}, {40, 21}, 1), withAlpha(kInk, 0.75f));
    // The paper label, lined.
    canvas.outlined(roundedRect({15, 32}, {49, 56}, 3), kInkLight, 1.5f);
    for (float y : {40.0f, 47.0f})
        canvas.fill(segment({21, y}, {43, y}, 2.5f), withAlpha(kInk, 0.55f));
}

}  // namespace pictures
