#include "game/gameplay/GameController.h"
#include "game/gameplay/NoticeDialog.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/sound/CoroutineHandler.h"

namespace {

// The notices the game gives in its own words, and the keys of the player's language for them.
struct NoticeWords {
    std::string_view english;
    std::string_view key;
};
constexpr NoticeWords kNoticeWords[] = {
    {"First Complete Level then craft ....!", "notice.levelFirst"},
    {"InventoryFull....!", "notice.inventoryFull"},
    {"Internet is Not Available at this moment", "notice.noInternet"},
    {"Video Not Available", "notice.videoNotAvailable"},
};

}  // namespace

std::string translatedNotice(std::string_view text) {
    for (const NoticeWords& words : kNoticeWords) {
        if (words.english == text)
            return LocalizationManager::textOr(words.key, text);
    }
    return std::string(text);
}

void GameController::showNotice(int notice, const std::string& text) {
    engine::Object* dialog = ItemCraftNotificationdlg.get();
    if (!dialog)
        return;
    dialog->setActive(true);
    if (engine::Object* child = dialog->child(static_cast<std::size_t>(notice))) {
        child->setActive(true);
    }
    if (notice == GeneralNotice) {
        if (auto* label = NotifcationText.get())
            label->setText(translatedNotice(text));
    }
    // Every showing schedules its own close; a close hides every notice, so a notice shown
    // while another is up goes with the earlier one's close. Real seconds: the pause dialog's
    // rewards tell the player things while play is frozen.
    startTask(afterRealSeconds(2.0, [this] { ErrorDlg(); }), "ErrorDlg");
}

void GameController::InventoryFullDialoug() {
    showNotice(GeneralNotice, "InventoryFull....!");
}

void GameController::ErrorDlg() {
    closeNoticeDialog(ItemCraftNotificationdlg.get());
}
