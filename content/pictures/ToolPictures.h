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
// The four tools the player crafts, and the bare hands, as the tool buttons show them.
void drawStoneAxe(Canvas& canvas);
void drawPickAxe(Canvas& canvas);
void drawKnife(Canvas& canvas);
void drawBow(Canvas& canvas);
void drawFist(Canvas& canvas);

}  // namespace pictures
