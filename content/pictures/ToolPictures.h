#pragma once

#include "content/pictures/Canvas.h"

// Tools, weapons and signals, drawn in the 64-unit icon square.
namespace pictures {

void drawMachete(Canvas& canvas);
void drawSpear(Canvas& canvas);
void drawTorch(Canvas& canvas);
void drawArrow(Canvas& canvas);
void drawFlareGun(Canvas& canvas);
void drawFlare(Canvas& canvas);
void drawGrenade(Canvas& canvas);

}  // namespace pictures
