#pragma once

#include "content/pictures/Canvas.h"

// Bags, smallest to largest, drawn in the 64-unit icon square.
namespace pictures {

void drawSmallPouch(Canvas& canvas);
void drawSatchel(Canvas& canvas);
void drawCanvasBackpack(Canvas& canvas);
void drawHikingBackpack(Canvas& canvas);
void drawExpeditionBackpack(Canvas& canvas);

}  // namespace pictures
