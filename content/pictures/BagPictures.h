#pragma once

#include "content/pictures/PictureCanvas.h"

// Bags, smallest to largest, drawn in the 64-unit icon square.
namespace pictures {

void drawSmallPouch(PictureCanvas& canvas);
void drawSatchel(PictureCanvas& canvas);
void drawCanvasBackpack(PictureCanvas& canvas);
void drawHikingBackpack(PictureCanvas& canvas);
void drawExpeditionBackpack(PictureCanvas& canvas);

}  // namespace pictures
