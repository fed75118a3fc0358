/*
 * Moves a board between two points fixed at start, by the share of time passed.
 */
#include "game/world/MoveBoard.h"

#include <algorithm>

#include "engine/core/Engine.h"

void MoveBoard::onStart() {
    if (!Board)
        return;
    startpos = Board->transform().position();
    endpos = startpos + engine::Vec3{0, 0, distance};
}

void MoveBoard::onFrame() {
    engine::Object* board = Board.get();
    if (!KeyHit || !board || lerpTime <= 0)
        return;
    // The cap ends the slide exactly at endpos. After 2.5 of 5 seconds the share is 0.5, so the
    // board is 30 of 60 units along.
    currentLerptime = std::min(lerpTime, currentLerptime + engine().time().deltaTime());
    const float share = currentLerptime / lerpTime;
    board->transform().setPosition(startpos + (endpos - startpos) * share);
}
