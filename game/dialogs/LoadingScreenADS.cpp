#include "game/dialogs/LoadingScreenADS.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"

bool LoadingScreenADS::armsNow() {
    return SavedKeys::read(engine().prefs(), SavedKeys::Mission) > 4;
}
