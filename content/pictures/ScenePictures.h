#pragma once

#include "content/pictures/Canvas.h"

// The loading pictures: small island scenes drawn across the canvas's own pixels (made for
// 256 by 144).
namespace pictures {

void drawMorningIsland(Canvas& canvas);
void drawBeachCloseUp(Canvas& canvas);
void drawSunsetIsland(Canvas& canvas);
void drawNightCamp(Canvas& canvas);
void drawRaftAtSea(Canvas& canvas);

}  // namespace pictures
