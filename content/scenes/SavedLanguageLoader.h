#pragma once

#include "engine/core/Behaviour.h"

// Loads the saved language (English by default) when the first-run screen is created, so the
// screen's labels read in a language before the player has picked one.
class SavedLanguageLoader : public engine::Behaviour {
protected:
    void onCreate() override;
};
