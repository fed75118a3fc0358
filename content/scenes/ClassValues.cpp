/*
 * Calls each class's own static reset in turn, the gameplay group last; a menu class that gains
 * static state needs its reset added to this list.
 */
#include "content/scenes/ClassValues.h"

#include "content/scenes/gameplay/GamePlayClassValues.h"
#include "game/frontend/DailyRewardClock.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/sound/CoroutineHandler.h"
#include "game/services/sound/SoundManager.h"

void resetMenuClassValues() {
    SoundManager::resetStatics();
    CoroutineHandler::resetStatics();
    LocalizationManager::resetStatics();
    DailyRewardClock::resetClassValues();
    AdGlue::resetClassValues();
    resetGamePlayClassValues();
}
