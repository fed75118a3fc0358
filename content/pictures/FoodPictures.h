#pragma once

#include "content/pictures/Canvas.h"

// Food, drawn in the 64-unit icon square.
namespace pictures {

void drawApple(Canvas& canvas);
void drawCoconut(Canvas& canvas);
void drawMeat(Canvas& canvas);
void drawCookedMeat(Canvas& canvas);
void drawBread(Canvas& canvas);

}  // namespace pictures
