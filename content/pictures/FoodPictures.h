#pragma once

#include "content/pictures/PictureCanvas.h"

// Food, drawn in the 64-unit icon square.
namespace pictures {

void drawApple(PictureCanvas& canvas);
void drawCoconut(PictureCanvas& canvas);
void drawMeat(PictureCanvas& canvas);
void drawCookedMeat(PictureCanvas& canvas);
void drawBread(PictureCanvas& canvas);

}  // namespace pictures
