#pragma once

#include "content/pictures/Canvas.h"

// Gathered and worked materials, drawn in the 64-unit icon square.
namespace pictures {

void drawWood(Canvas& canvas);
void drawStone(Canvas& canvas);
void drawFiber(Canvas& canvas);
void drawMetal(Canvas& canvas);
void drawScrew(Canvas& canvas);
void drawRawhide(Canvas& canvas);
void drawLeather(Canvas& canvas);
void drawRope(Canvas& canvas);
void drawWoodBoard(Canvas& canvas);

}  // namespace pictures
