#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Ref.h"
#include "game/services/localization/LocalizationFile.h"

// Holds the texts of the chosen language and answers lookups by key. One manager serves the
// whole run: the first one created registers itself and is kept across scene changes; any later
// one removes its own object when it is created.
class LocalizationManager : public engine::Behaviour {
public:
    // The registered manager; empty before the first one is created.
    inline static engine::ClassValue<engine::Ref<LocalizationManager>> instance;

    // The loaded language's texts; replaced wholesale by each load.
    LocalizationTable localizedText;
    // Set once a language file has been loaded.
    bool isReady = false;
    // The answer for a key the loaded language lacks.
    std::string missingTextString = "Localized text not found";

    // Replaces the table with the entries of the language file `fileName` (a resource under
    // kLocalizationFolder). The old entries go first: a file that cannot be read, or that gives
    // no entries, leaves the table empty and isReady as it was.
    void LoadLocalizedText(std::string_view fileName);
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

protected:
    void onCreate() override;
    // Kept across scenes from here, not at creation: the scene is still waking its roots then, and
    // moving a root out of it in the middle would leave the next root asleep.
    void onStart() override;
};
