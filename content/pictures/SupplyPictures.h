#pragma once

#include "content/pictures/PictureCanvas.h"

// Supplies and finds that are neither food nor gear, drawn in the 64-unit icon square.
namespace pictures {

void drawBandage(PictureCanvas& canvas);
void drawMessageInABottle(PictureCanvas& canvas);
void drawBoatPlans(PictureCanvas& canvas);

}  // namespace pictures
