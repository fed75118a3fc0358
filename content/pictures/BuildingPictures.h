#pragma once

#include "content/pictures/PictureCanvas.h"

// What the player builds, drawn in the 64-unit icon square for the crafting dialog.
namespace pictures {

void drawShelter(PictureCanvas& canvas);
void drawTanningRack(PictureCanvas& canvas);
void drawBoat(PictureCanvas& canvas);

}  // namespace pictures
