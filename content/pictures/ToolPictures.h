#pragma once

#include "content/pictures/PictureCanvas.h"

// Tools, weapons and signals, drawn in the 64-unit icon square.
namespace pictures {

void drawMachete(PictureCanvas& canvas);
void drawSpear(PictureCanvas& canvas);
void drawTorch(PictureCanvas& canvas);
void drawArrow(PictureCanvas& canvas);
void drawFlareGun(PictureCanvas& canvas);
void drawFlare(PictureCanvas& canvas);
void drawGrenade(PictureCanvas& canvas);
// The four tools the player crafts, and the bare hands, as the tool buttons show them.
void drawStoneAxe(PictureCanvas& canvas);
void drawPickAxe(PictureCanvas& canvas);
void drawKnife(PictureCanvas& canvas);
void drawBow(PictureCanvas& canvas);
void drawFist(PictureCanvas& canvas);

}  // namespace pictures
