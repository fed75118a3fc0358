/*
 * Holds the controller's class-level values; resetClassValues must repeat each starting value, as
 * they outlive any one controller.
 */
#include "game/gameplay/GameController.h"

bool GameController::pickupitemflag = false;
bool GameController::dailyrewardflg = true;
bool GameController::automoveflag = false;
int GameController::IndexofModel = 0;

void GameController::resetClassValues() {
    pickupitemflag = false;
    dailyrewardflg = true;
    automoveflag = false;
    IndexofModel = 0;
}
