#pragma once

#include "content/pictures/Canvas.h"

// The interface's own pictures. The chrome (sheets, faces, frames) is drawn in the canvas's
// pixels at three pixels a canvas unit, to be shown sliced at any size; the signs on controls
// and the marks of a state are drawn in the 64-unit icon square.
namespace pictures {

// ---- Chrome, in pixels: kChromeSide square, kChromeBorder pixels kept at each edge ----
inline constexpr int kChromeSide = 96;
inline constexpr int kChromeBorder = 36;
inline constexpr float kChromePixelsPerUnit = 3;

// A parchment sheet in a wooden frame with a darker lip under it: dialogs and panels.
void drawSheetChrome(Canvas& canvas);
// A raised wooden face with a lip below (a button at rest), the same face pressed flat into
// its lip, and a flat grey face that cannot be used.
void drawWoodFace(Canvas& canvas);
void drawWoodFacePressed(Canvas& canvas);
void drawSpentFace(Canvas& canvas);
// A raised sand card in a wooden rim (recipes, tabs, entries), and pressed.
void drawCardFace(Canvas& canvas);
void drawCardFacePressed(Canvas& canvas);
// A parchment field set into the sheet (lists, switches, counts).
void drawFieldFace(Canvas& canvas);
// The frame of what is picked: a sun-coloured band with a light line inside, hollow.
void drawPickedFrame(Canvas& canvas);
// A slot for an item, set into the sheet.
void drawSlotFace(Canvas& canvas);
// A dark rounded track for bars.
void drawTrackFace(Canvas& canvas);
// A full round end pill for short notices.
void drawPillFace(Canvas& canvas);

// ---- Round controls of the heads-up display, in the icon square ----
void drawRoundWood(Canvas& canvas);
void drawRoundWoodPressed(Canvas& canvas);
void drawRoundSpent(Canvas& canvas);
// A band round the round control, filled by a gauge (the tool's wear).
void drawGaugeRing(Canvas& canvas);
// The ring round a round control that is picked (the tool in hand) or hinted.
void drawPickedRing(Canvas& canvas);

// ---- Marks of a state ----
void drawTickMark(Canvas& canvas);
void drawCrossMark(Canvas& canvas);
void drawLockMark(Canvas& canvas);
void drawChevronDown(Canvas& canvas);

// ---- Signs on controls ----
void drawBagSign(Canvas& canvas);
void drawHammerSign(Canvas& canvas);
void drawPauseSign(Canvas& canvas);
void drawHandSign(Canvas& canvas);
void drawMapSign(Canvas& canvas);
void drawGearSign(Canvas& canvas);
void drawPlaySign(Canvas& canvas);
void drawContinueSign(Canvas& canvas);
void drawGiftSign(Canvas& canvas);
void drawDoorSign(Canvas& canvas);
void drawStarSign(Canvas& canvas);
void drawGamesSign(Canvas& canvas);
void drawShieldSign(Canvas& canvas);
void drawScrollSign(Canvas& canvas);
void drawCloseSign(Canvas& canvas);
void drawYesSign(Canvas& canvas);
void drawHomeSign(Canvas& canvas);
void drawRetrySign(Canvas& canvas);
void drawClockSign(Canvas& canvas);
void drawVideoSign(Canvas& canvas);
void drawBinSign(Canvas& canvas);
void drawSplitSign(Canvas& canvas);
void drawUseSign(Canvas& canvas);
void drawChestSign(Canvas& canvas);
void drawFireSign(Canvas& canvas);
void drawSpinSign(Canvas& canvas);
void drawSoundSign(Canvas& canvas);
void drawMuteSign(Canvas& canvas);
// A light disc the game tints (the pick-up mode's lamp).
void drawLampSign(Canvas& canvas);

// ---- The title's picture and the daily wheel ----
// The game's name in sun-coloured block letters with a dark rim and shadow, across a canvas of
// kTitleWidth x kTitleHeight pixels.
inline constexpr int kTitleWidth = 640, kTitleHeight = 150;
void drawTitle(Canvas& canvas);
// A palm on its island under the sun, over the waves: the game's mark, in the icon square.
void drawLogo(Canvas& canvas);
// The six rewards on wedges of a wheel with a wooden rim, in the icon square; wedge i's middle
// stands `i` sixths of a turn clockwise from the top.
void drawRewardWheel(Canvas& canvas);
// The pointer over the wheel's top, pointing down.
void drawWheelPointer(Canvas& canvas);

}  // namespace pictures
