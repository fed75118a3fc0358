#pragma once

#include "content/pictures/Canvas.h"

// Supplies and finds that are neither food nor gear, drawn in the 64-unit icon square.
namespace pictures {

void drawBandage(Canvas& canvas);
void drawMessageInABottle(Canvas& canvas);
void drawBoatPlans(Canvas& canvas);

}  // namespace pictures
