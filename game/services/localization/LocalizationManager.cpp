/*
 * Loads one language into a shared table and pushes it to the labels already on screen. A
 * successful load swaps in the table, raises the load count and refills started labels; labels
 * that start later read the table themselves. The static lookups go through the registered
 * instance and also work without one, giving the caller's fallback.
 */
#include "game/services/localization/LocalizationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/services/localization/Languages.h"
#include "game/services/localization/LocalizedText.h"

namespace {

constexpr std::string_view kLog = "LOCALIZATION";

}  // namespace

void LocalizationManager::LoadLocalizedText(std::string_view fileName) {
    localizedText.clear();
    const std::string path = std::string(kLocalizationFolder) + std::string(fileName);
    const auto text = engine().resources().loadText(path);
    if (!text) {
        engine().log().error(kLog, "[" + path + "] cannot be read; every text is missing");
        return;
    }
    // On either failure the count does not rise and no label is refilled, so labels already on
    // screen keep their old words while lookups find nothing.
    LocalizationTable loaded = readLocalizationFile(*text, engine().log());
    if (loaded.empty()) {
        engine().log().error(kLog, "[" + path + "] gives no entries; every text is missing");
        return;
    }
    localizedText = std::move(loaded);
    engine().log().debug(kLog, "Data loaded, dictionary contains: " +
                                   std::to_string(localizedText.size()) + " entries");
    isReady = true;
    ++loadCount_;
    refreshLabels();
}

void LocalizationManager::refreshLabels() {
    // Labels that have not started yet fill themselves when they do (some pick their key then).
    for (LocalizedText* label : engine().findAllOfType<LocalizedText>(true)) {
        // An empty key is passed over, since looking it up would normally put the missing-text
        // message over the label's own words.
        if (label->started() && !label->key.empty())
            label->gETTEXT();
    }
}

// Unlike GetLocalizedValue, a missing key gives the caller's own words instead of
// missingTextString.
std::string LocalizationManager::textOr(std::string_view key, std::string_view fallback) {
    const LocalizationManager* manager = instance.get();
    if (!manager)
        return std::string(fallback);
    const auto found = manager->localizedText.find(key);
    return found != manager->localizedText.end() ? found->second : std::string(fallback);
}

int LocalizationManager::loads() {
    const LocalizationManager* manager = instance.get();
    return manager ? manager->loadCount_ : 0;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found != localizedText.end() ? found->second : missingTextString;
}

// Each value replaces every occurrence of its mark: "Need {0} more {1}" with "3" and "wood"
// becomes "Need 3 more wood". The search resumes behind the inserted value, so a value that
// contains its own mark cannot loop forever. Marks without a value stay in the text.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out(pattern);
    std::size_t index = 0;
    for (std::string_view value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (auto at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + value.size()))
            out.replace(at, mark.size(), value);
    }
    return out;
}

std::string itemText(std::string_view itemName) {
    return LocalizationManager::textOr("item." + std::string(itemName), itemName);
}

std::string itemDescription(std::string_view itemName, std::string_view fallback) {
    return LocalizationManager::textOr("item." + std::string(itemName) + ".desc", fallback);
}
