#include "engine/core/Engine.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/SaveNoticeText.h"
#include "game/services/localization/LocalizationManager.h"

namespace {

// A failed save is tried again this often while changes wait (the game's own saves try too).
constexpr double kSaveRetrySeconds = 10.0;

}  // namespace

void GameController::tellSaveHealth() {
    engine::PrefStore& prefs = engine().prefs();
    const double now = engine().time().realTime();
    if (prefs.savingFails() && prefs.hasUnsavedChanges() &&
        now - lastSaveRetry_ >= kSaveRetrySeconds) {
        lastSaveRetry_ = now;
        prefs.save();
    }
    const auto notices = prefs.takeNotices();
    if (notices.empty())
        return;
    std::string text;
    for (const auto& notice : notices) {
        if (!text.empty())
            text += "\n";
        text += saveNoticeText(notice, LocalizationManager::instance.get());
    }
    showNotice(GeneralNotice, text);
}
