#pragma once

#include "content/pictures/PictureCanvas.h"

// The on-screen controls of play, drawn in the icon square: the movement stick's pad and knob,
// the sliding bar's arrow, a panel's close
// cross and a button face.
namespace pictures {

// A see-through round pad with a rim and four direction marks.
void drawStickPad(PictureCanvas& canvas);
// The round knob that sits on the pad.
void drawStickKnob(PictureCanvas& canvas);
// A chevron pointing left; the bar's owner mirrors it to point right.
void drawBarArrow(PictureCanvas& canvas);
// A cross on a dark rounded square, the close control of a panel.
void drawCloseCross(PictureCanvas& canvas);
// A light grey button face, so a tint the game puts on it shows as that colour.
void drawButtonFace(PictureCanvas& canvas);

}  // namespace pictures
