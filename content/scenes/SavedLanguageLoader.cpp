/*
 * Reads the stored language choice and loads that language as the object is created.
 */
#include "content/scenes/SavedLanguageLoader.h"

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/LanguageLoading.h"

void SavedLanguageLoader::onCreate() {
    loadLanguage(engine(), saved_keys::read(engine().prefs(), saved_keys::Language));
}
