#pragma once

#include "content/pictures/PictureCanvas.h"

// The vitals' signs beside their bars, drawn in the icon square: each its own shape, so the
// bars are told apart without their colours.
namespace pictures {

void drawHeart(PictureCanvas& canvas);
// A roasted drumstick.
void drawFood(PictureCanvas& canvas);
void drawWaterDrop(PictureCanvas& canvas);

}  // namespace pictures
