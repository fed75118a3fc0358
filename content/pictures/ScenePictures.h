#pragma once

#include "content/pictures/PictureCanvas.h"

// The loading pictures: small island scenes drawn across the canvas in drawing units (made for
// 256 by 144; a canvas viewed at a larger scale draws them finer).
namespace pictures {

void drawMorningIsland(PictureCanvas& canvas);
void drawBeachCloseUp(PictureCanvas& canvas);
void drawSunsetIsland(PictureCanvas& canvas);
void drawNightCamp(PictureCanvas& canvas);
void drawRaftAtSea(PictureCanvas& canvas);

}  // namespace pictures
