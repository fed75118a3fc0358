#include "game/gameplay/GameController.h"
#include "game/gameplay/NoticeDialog.h"
#include "game/services/sound/CoroutineHandler.h"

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
            label->setText(text);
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
