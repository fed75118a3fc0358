#pragma once

#include "content/pictures/PictureCanvas.h"

// The loading pictures: small island scenes drawn across the canvas's own pixels (made for
// 256 by 144).
namespace pictures {

void drawMorningIsland(PictureCanvas& canvas);
void drawBeachCloseUp(PictureCanvas& canvas);
void drawSunsetIsland(PictureCanvas& canvas);
void drawNightCamp(PictureCanvas& canvas);
void drawRaftAtSea(PictureCanvas& canvas);

}  // namespace pictures
