#pragma once

#include <string>

#include "engine/prefs/SaveNotice.h"

class LocalizationManager;

// What the player reads about their save, from the loaded language ("{kept}" and "{lost}" filled
// in); the key itself when no language is loaded.
std::string saveNoticeText(const engine::SaveNotice& notice, const LocalizationManager* texts);
