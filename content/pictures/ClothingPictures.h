#pragma once

#include "content/pictures/Canvas.h"

// Clothes and trinkets the player wears, drawn in the 64-unit icon square.
namespace pictures {

void drawThickclothes(Canvas& canvas);
void drawStrawHat(Canvas& canvas);
void drawLeatherVest(Canvas& canvas);
void drawCanvasTrousers(Canvas& canvas);
void drawSandals(Canvas& canvas);
void drawWorkGloves(Canvas& canvas);
void drawShellNecklace(Canvas& canvas);
void drawDriftwoodRing(Canvas& canvas);
void drawPearlEarrings(Canvas& canvas);

}  // namespace pictures
