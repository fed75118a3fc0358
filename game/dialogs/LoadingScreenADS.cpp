/*
 * Reads the saved mission at each showing: 4 does not arm, 5 does.
 */
#include "game/dialogs/LoadingScreenADS.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"

bool LoadingScreenADS::armsNow() {
    return saved_keys::read(engine().prefs(), saved_keys::Mission) > 4;
}
