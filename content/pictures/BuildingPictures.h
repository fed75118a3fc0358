#pragma once

#include "content/pictures/Canvas.h"

// What the player builds, drawn in the 64-unit icon square for the crafting dialog.
namespace pictures {

void drawShelter(Canvas& canvas);
void drawTanningRack(Canvas& canvas);
void drawBoat(Canvas& canvas);

}  // namespace pictures
