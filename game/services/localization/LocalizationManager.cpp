#include "game/services/localization/LocalizationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/services/localization/Languages.h"

namespace {

constexpr std::string_view kLog = "LOCALIZATION";

}  // namespace

void LocalizationManager::onCreate() {
    if (LocalizationManager* registered = instance.get(); registered && registered != this) {
        engine().log().debug(kLog, "a manager is registered already; '" + object().name() +
                                       "' removes itself");
        engine().destroy(object());
        return;
    }
    instance = this;
}

void LocalizationManager::onStart() {
    if (instance.get() == this)
        engine().keepAcrossScenes(object());
}

void LocalizationManager::LoadLocalizedText(std::string_view fileName) {
    localizedText.clear();
    const std::string path = std::string(kLocalizationFolder) + std::string(fileName);
    const auto text = engine().resources().loadText(path);
    if (!text) {
        engine().log().error(kLog, "[" + path + "] cannot be read; every text is missing");
        return;
    }
    LocalizationTable loaded = readLocalizationFile(*text, engine().log());
    if (loaded.empty()) {
        engine().log().error(kLog, "[" + path + "] gives no entries; every text is missing");
        return;
    }
    localizedText = std::move(loaded);
    engine().log().debug(kLog, "Data loaded, dictionary contains: " +
                                   std::to_string(localizedText.size()) + " entries");
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found != localizedText.end() ? found->second : missingTextString;
}
