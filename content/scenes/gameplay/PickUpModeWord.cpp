/*
 * Compares the saved pick-up mode with the label's key each frame and refreshes the text only when
 * they differ, so a changed mode shows without a call from whoever changed it.
 */
#include "content/scenes/gameplay/PickUpModeWord.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/core/SavedKeys.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

void PickUpModeWord::onFrame() {
    auto* text = object().get<LocalizedText>();
    if (!text || !LocalizationManager::instance)
        return;
    // Any stored value other than "Auto" counts as manual.
    const bool automatic = saved_keys::read(engine().prefs(), saved_keys::PickItemMode) == "Auto";
    const std::string_view key = automatic ? "pickup.modeAuto" : "pickup.modeManual";
    if (text->key == key)
        return;
    text->key = std::string(key);
    text->gETTEXT();
}
