#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/core/LoadingPace.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"

namespace {

// The loading screen draws hints 1 to 4; hint 5 is shown by nothing.
constexpr int kFirstDrawnHint = 1;
constexpr int kLastDrawnHint = 4;
// The scene load reports 0.9 when it is built and waits only for activation.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

void GameController::EndResultNextMission() {
    if (Fadebackground)
        Fadebackground->setActive(true);
    callLater("loadscene", 1.5, [this] { loadscene(); });
    requestVideo();
}

void GameController::loadscene() {
    // A stored "LastMission" of the last mission sends the next load to the main menu.
    const bool toMenu =
        saved_keys::read(engine().prefs(), saved_keys::LastMission) == lastMission();
    startTask(LoadingTask(toMenu ? "MainMenu" : "GamePlay"), "LoadingTask");
}

engine::Task GameController::LoadingTask(std::string sceneName) {
    engine::Engine& e = engine();
    temp = e.random().range(kFirstDrawnHint, kLastDrawnHint + 1);
    HintsLoading(temp);
    if (engine::Image* picture = LoadingImage.get()) {
        picture->setSprite(e.resources().loadSprite("Loading/" + std::to_string(temp)));
        picture->object().setActive(true);
    }
    // Real seconds: the main menu is also reached from the pause dialog, over a frozen game.
    co_await engine::waitRealSeconds(0.5);
    if (!e.hasScene(sceneName)) {
        e.log().error(kGameplayLog, "no scene \"" + sceneName + "\" to load");
        co_return;
    }
    const std::shared_ptr<engine::SceneLoad> load = e.loadSceneAsync(sceneName);
    // The new scene waits until the bar has visibly filled.
    load->allowActivation = false;
    LoadingPace pace;
    while (!load->isDone() && !load->failed()) {
        co_await engine::nextFrame();
        const float shown = pace.shown(std::clamp(load->progress() / kBuiltProgress, 0.0f, 1.0f),
                                       e.time().unscaledDeltaTime());
        if (engine::Image* bar = LoadingFill.get())
            bar->setFillAmount(shown);
        if (shown >= 1.0f)
            load->allowActivation = true;
    }
}
