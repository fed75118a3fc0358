#pragma once

#include "content/pictures/PictureCanvas.h"

// The inventory portraits of the four player models, drawn in the 64-unit square: a face and
// shoulders in the model's colours.
namespace pictures {

void drawMalePortrait(PictureCanvas& canvas);
void drawFemalePortrait(PictureCanvas& canvas);
void drawClothedMalePortrait(PictureCanvas& canvas);
void drawClothedFemalePortrait(PictureCanvas& canvas);

}  // namespace pictures
