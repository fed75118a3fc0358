#pragma once

#include "content/pictures/Canvas.h"

// The inventory portraits of the four player models, drawn in the 64-unit square: a face and
// shoulders in the model's colours.
namespace pictures {

void drawMalePortrait(Canvas& canvas);
void drawFemalePortrait(Canvas& canvas);
void drawClothedMalePortrait(Canvas& canvas);
void drawClothedFemalePortrait(Canvas& canvas);

}  // namespace pictures
