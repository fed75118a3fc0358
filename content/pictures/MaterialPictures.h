#pragma once

#include "content/pictures/PictureCanvas.h"

// Gathered and worked materials, drawn in the 64-unit icon square.
namespace pictures {

void drawWood(PictureCanvas& canvas);
void drawStone(PictureCanvas& canvas);
void drawFiber(PictureCanvas& canvas);
void drawMetal(PictureCanvas& canvas);
void drawScrew(PictureCanvas& canvas);
void drawRawhide(PictureCanvas& canvas);
void drawLeather(PictureCanvas& canvas);
void drawRope(PictureCanvas& canvas);
void drawWoodBoard(PictureCanvas& canvas);

}  // namespace pictures
