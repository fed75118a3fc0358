#pragma once

#include "content/pictures/PictureCanvas.h"

// Signs of the game's own screens, drawn in the icon square.
namespace pictures {

// A bold arrow pointing right, the tutorial's pointer at the control to use next.
void drawPointerArrow(PictureCanvas& canvas);

}  // namespace pictures
