#pragma once

#include "content/pictures/Canvas.h"

// The vitals' signs beside their bars, drawn in the icon square: each its own shape, so the
// bars are told apart without their colours.
namespace pictures {

void drawHeart(Canvas& canvas);
// A roasted drumstick.
void drawFood(Canvas& canvas);
void drawWaterDrop(Canvas& canvas);

}  // namespace pictures
