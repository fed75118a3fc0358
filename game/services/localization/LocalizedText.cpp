/*
 * Puts the text of a key on the label beside it. The key is settled once at start, from the
 * run-time rules or the scene, and kept, so the manager can call gETTEXT again after a language
 * change.
 */
#include "game/services/localization/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/RunTimeKeys.h"

namespace {

constexpr std::string_view kLog = "LOCALIZATION";

}  // namespace

void LocalizedText::onStart() {
    // With no run-time rule for this label and scene, the result is empty and the scene's key
    // stands.
    if (auto picked = runTimeKey(engine(), object().name(), engine().activeScene().name()))
        key = std::move(*picked);
    gETTEXT();
}

void LocalizedText::gETTEXT() {
    auto* label = object().get<engine::Text>();
    if (!label) {
        engine().log().warning(kLog, "'" + object().name() + "' has no text label to fill");
        return;
    }
    const LocalizationManager* manager = LocalizationManager::instance.get();
    if (!manager) {
        engine().log().warning(kLog, "no localization manager; '" + object().name() +
                                         "' keeps its text");
        return;
    }
    label->setText(manager->GetLocalizedValue(key));
}

void LocalizedText::HintsHandle(int val) {
    // The key is stored, not just shown, so a later language change refills the same hint.
    key = "hint" + std::to_string(val);
    gETTEXT();
}
