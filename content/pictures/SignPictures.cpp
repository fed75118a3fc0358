#include "content/pictures/SignPictures.h"

namespace pictures {

void drawPointerArrow(PictureCanvas& canvas) {
    constexpr Colour kSignal = rgb(255, 196, 40);
    // The shaft and the head are one outline, so the rim runs round them without a seam.
    canvas.outlined(polygon({{6, 24}, {34, 24}, {34, 10}, {60, 32}, {34, 54}, {34, 40}, {6, 40}}),
                    Paint::linear({0, 10}, lighter(kSignal, 0.35f), {0, 54}, darker(kSignal, 0.2f)),
                    3.0f);
}

}  // namespace pictures
