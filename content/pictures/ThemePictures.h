#pragma once

#include "content/pictures/PictureCanvas.h"

// The interface's own pictures. The chrome (sheets, faces, frames) is drawn in the canvas's
// pixels at three pixels a canvas unit, to be shown sliced at any size; the signs on controls
// and the marks of a state are drawn in the 64-unit icon square.
namespace pictures {

// ---- Chrome, in pixels: kChromeSide square, kChromeBorder pixels kept at each edge ----
inline constexpr int kChromeSide = 96;
inline constexpr int kChromeBorder = 36;
inline constexpr float kChromePixelsPerUnit = 3;

// A parchment sheet in a wooden frame with a darker lip under it: dialogs and panels.
void drawSheetChrome(PictureCanvas& canvas);
// A raised wooden face with a lip below (a button at rest), the same face pressed flat into
// its lip, and a flat grey face that cannot be used.
void drawWoodFace(PictureCanvas& canvas);
void drawWoodFacePressed(PictureCanvas& canvas);
void drawSpentFace(PictureCanvas& canvas);
// A raised sand card in a wooden rim (recipes, tabs, entries), and pressed.
void drawCardFace(PictureCanvas& canvas);
void drawCardFacePressed(PictureCanvas& canvas);
// A parchment field set into the sheet (lists, switches, counts).
void drawFieldFace(PictureCanvas& canvas);
// The frame of what is picked: a sun-coloured band with a light line inside, hollow.
void drawPickedFrame(PictureCanvas& canvas);
// A slot for an item, set into the sheet.
void drawSlotFace(PictureCanvas& canvas);
// A dark rounded track for bars.
void drawTrackFace(PictureCanvas& canvas);
// A full round end pill for short notices.
void drawPillFace(PictureCanvas& canvas);

// ---- Round controls of the heads-up display, in the icon square ----
void drawRoundWood(PictureCanvas& canvas);
void drawRoundWoodPressed(PictureCanvas& canvas);
void drawRoundSpent(PictureCanvas& canvas);
// A band round the round control, filled by a gauge (the tool's wear).
void drawGaugeRing(PictureCanvas& canvas);
// The ring round a round control that is picked (the tool in hand) or hinted.
void drawPickedRing(PictureCanvas& canvas);

// ---- Marks of a state ----
void drawTickMark(PictureCanvas& canvas);
void drawCrossMark(PictureCanvas& canvas);
void drawLockMark(PictureCanvas& canvas);
void drawChevronDown(PictureCanvas& canvas);

// ---- Signs on controls ----
void drawBagSign(PictureCanvas& canvas);
void drawHammerSign(PictureCanvas& canvas);
void drawPauseSign(PictureCanvas& canvas);
void drawHandSign(PictureCanvas& canvas);
void drawMapSign(PictureCanvas& canvas);
void drawGearSign(PictureCanvas& canvas);
void drawPlaySign(PictureCanvas& canvas);
void drawContinueSign(PictureCanvas& canvas);
void drawGiftSign(PictureCanvas& canvas);
void drawDoorSign(PictureCanvas& canvas);
void drawStarSign(PictureCanvas& canvas);
void drawGamesSign(PictureCanvas& canvas);
void drawShieldSign(PictureCanvas& canvas);
void drawScrollSign(PictureCanvas& canvas);
void drawCloseSign(PictureCanvas& canvas);
void drawYesSign(PictureCanvas& canvas);
void drawHomeSign(PictureCanvas& canvas);
void drawRetrySign(PictureCanvas& canvas);
void drawClockSign(PictureCanvas& canvas);
void drawVideoSign(PictureCanvas& canvas);
void drawBinSign(PictureCanvas& canvas);
void drawSplitSign(PictureCanvas& canvas);
void drawUseSign(PictureCanvas& canvas);
void drawChestSign(PictureCanvas& canvas);
void drawFireSign(PictureCanvas& canvas);
void drawSpinSign(PictureCanvas& canvas);
void drawSoundSign(PictureCanvas& canvas);
void drawMuteSign(PictureCanvas& canvas);
// A light disc the game tints (the pick-up mode's lamp).
void drawLampSign(PictureCanvas& canvas);

// ---- The title's picture and the daily wheel ----
// The game's name in sun-coloured block letters with a dark rim and shadow, across a canvas of
// kTitleWidth x kTitleHeight pixels.
inline constexpr int kTitleWidth = 640, kTitleHeight = 150;
void drawTitle(PictureCanvas& canvas);
// A palm on its island under the sun, over the waves: the game's mark, in the icon square.
void drawLogo(PictureCanvas& canvas);
// The six rewards on wedges of a wheel with a wooden rim, in the icon square; wedge i's middle
// stands `i` sixths of a turn clockwise from the top.
void drawRewardWheel(PictureCanvas& canvas);
// The pointer over the wheel's top, pointing down.
void drawWheelPointer(PictureCanvas& canvas);

}  // namespace pictures
