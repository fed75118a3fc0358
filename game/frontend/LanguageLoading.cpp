/*
 * Forwards the language to whichever localization manager is registered at the time of the call,
 * and logs the language's name when there is none.
 */
#include "game/frontend/LanguageLoading.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/services/localization/LocalizationManager.h"

void loadLanguage(engine::Engine& engine, std::string_view language) {
    LocalizationManager* manager = LocalizationManager::instance.get();
    if (!manager) {
        engine.log().warning("FRONTEND",
                             "no localization manager to load \"" + std::string(language) + "\"");
        return;
    }
    manager->LoadLocalizedText(language);
}
