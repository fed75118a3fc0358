#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "game/services/localization/LocalizationFile.h"

// Holds the texts of the chosen language and answers lookups by key. One manager serves the
// whole run: the first one created registers itself and is kept across scene changes; any later
// one removes its own object when it is created.
class LocalizationManager : public engine::Singleton<LocalizationManager> {
public:
    // The registered manager; empty before the first one is created.
    using engine::Singleton<LocalizationManager>::instance;

    // The loaded language's texts; replaced wholesale by each load.
    LocalizationTable localizedText;
    // Set once a language file has been loaded.
    bool isReady = false;
    // The answer for a key the loaded language lacks.
    std::string missingTextString = "Localized text not found";

    // Replaces the table with the entries of the language file `fileName` (a resource under
    // kLocalizationFolder). The old entries go first: a file that cannot be read, or that gives
    // no entries, leaves the table empty and isReady as it was.
    // Every label on screen that a LocalizedText fills takes the new language at once.
    void LoadLocalizedText(std::string_view fileName);
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }
    // Whether the loaded language holds `key`.
    bool hasText(std::string_view key) const { return localizedText.contains(key); }
    // How many languages have loaded so far: labels that code fills from the table compare it
    // with the count they last filled at, to fill again after a change of language.
    int loadCount() const { return loadCount_; }

    // The registered manager's text of `key`, or `fallback` when there is no manager or its
    // language lacks the key (texts the game gives in English, shown translated where a language
    // has them).
    static std::string textOr(std::string_view key, std::string_view fallback);
    // The loads so far of the registered manager (0 without one).
    static int loads();

protected:
    void onCreate() override { registerInstance(engine::LaterInstance::RemovesItsObject); }
    void onStart() override { keepAcrossScenesIfRegistered(); }

private:
    void refreshLabels();

    int loadCount_ = 0;
};

// `pattern` with "{0}", "{1}", ... replaced by the values in order (a text whose words stand in
// another order in another language: "Need {0} more {1}").
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
// The player's name of an item by its item name ("Thickclothes"), from the language's
// "item." + name key; the item name itself where the language has none.
std::string itemText(std::string_view itemName);
// The item's description from "item." + name + ".desc", else `fallback`.
std::string itemDescription(std::string_view itemName, std::string_view fallback);
