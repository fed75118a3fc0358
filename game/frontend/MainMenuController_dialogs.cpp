// The main menu's exit and graphics dialogs, its outside links and its plain click.

#include "engine/core/Engine.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/WidgetHelpers.h"

namespace {

constexpr std::string_view kOpen = "Open";
constexpr std::string_view kYes = "Yes";

}  // namespace

void MainMenuController::OnExit(std::string_view action) {
    playSound(engine(), &SoundManager::ButtonSound);
    if (action == kYes) {
        engine().app().quit();
        return;
    }
    // The dialog and the main panel get opposite states: "Open" shows the dialog and hides the
    // panel, and "No" does the reverse.
    const bool open = action == kOpen;
    setShown(ExitDlg, open);
    setShown(CloseThings, !open);
}

void MainMenuController::OnLink(std::string_view link) {
    playSound(engine(), &SoundManager::ButtonSound);
    // Judging the address is left to openAddress, so the click sounds even for a link it refuses.
    engine().app().openAddress(link);
}

void MainMenuController::onGraphicDlg(std::string_view action) {
    playSound(engine(), &SoundManager::ButtonSound);
    // An unknown word counts as closing, so it brings the main panel back rather than leaving both
    // hidden.
    const bool open = action == kOpen;
    setShown(Graphicdlg, open);
    setShown(CloseThings, !open);
}

void MainMenuController::ButtonSounds() {
    playSound(engine(), &SoundManager::ButtonSound);
}
