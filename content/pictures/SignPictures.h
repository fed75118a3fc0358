#pragma once

#include "content/pictures/PictureCanvas.h"

// Signs of the game's own screens, drawn in the icon square.
namespace pictures {

// A bold arrow pointing right, the tutorial's pointer at the control to use next.
void drawPointerArrow(PictureCanvas& canvas);
// A floppy disk, sea blue with a metal shutter and a paper label: the save file's sign.
void drawSaveSign(PictureCanvas& canvas);

}  // namespace pictures
