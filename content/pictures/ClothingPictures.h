#pragma once

#include "content/pictures/PictureCanvas.h"

// Clothes and trinkets the player wears, drawn in the 64-unit icon square.
namespace pictures {

void drawThickclothes(PictureCanvas& canvas);
void drawStrawHat(PictureCanvas& canvas);
void drawLeatherVest(PictureCanvas& canvas);
void drawCanvasTrousers(PictureCanvas& canvas);
void drawSandals(PictureCanvas& canvas);
void drawWorkGloves(PictureCanvas& canvas);
void drawShellNecklace(PictureCanvas& canvas);
void drawDriftwoodRing(PictureCanvas& canvas);
void drawPearlEarrings(PictureCanvas& canvas);

}  // namespace pictures
