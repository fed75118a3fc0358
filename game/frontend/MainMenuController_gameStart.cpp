// Starting a game from the main menu: a new game wipes the saved game first; both load
// "GamePlay" behind the loading screen.

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MenuSounds.h"
#include "game/frontend/SceneLoading.h"
#include "game/frontend/WidgetHelpers.h"

namespace {

constexpr std::string_view kGamePlayScene = "GamePlay";

}  // namespace

void MainMenuController::NewGame() {
    playSound(engine(), &SoundManager::ButtonSound);
    setShown(LoadingImage, true);
    ResetAllData();
    startGamePlay();
}

void MainMenuController::LoadGame() {
    playSound(engine(), &SoundManager::ButtonSound);
    setShown(LoadingImage, true);
    startGamePlay();
}

void MainMenuController::startGamePlay() {
    startTask(LoadingFun(std::string(kGamePlayScene)), "LoadingFun");
    setShown(CloseThings, false);
}

void MainMenuController::ResetAllData() {
    saved_keys::deleteNewGameKeys(engine().prefs());
}

engine::Task MainMenuController::LoadingFun(std::string SceneName) {
    return followSceneLoad(engine(), std::move(SceneName), [fill = LoadingFill](float progress) {
        if (engine::Image* bar = fill.get())
            bar->setFillAmount(progress);
    });
}
