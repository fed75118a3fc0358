/*
 * Gives the engine the content's pictures, sounds and ad settings, then a builder for each of the
 * three scenes under its name. The builders are handed over as callbacks and are not run here.
 */
#include "content/scenes/RegisterScenes.h"

#include <string>

#include "content/scenes/FirstRunScreen.h"
#include "content/scenes/MainMenuScreen.h"
#include "content/scenes/Pictures.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "engine/core/Engine.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/sound/SynthClips.h"

void registerScenes(engine::Engine& engine) {
    registerPictures(engine.resources());
    registerSynthClips(engine.resources());
    // The ad networks and their ids, read from Settings/Ads when the ads first start.
    registerAdSettings(engine);
    // The name constant is a string_view, hence the explicit std::string.
    engine.registerScene(std::string(kFirstRunScene),
                         [](engine::Scene& scene) { buildFirstRun(scene); });
    engine.registerScene(std::string(kMainMenuScene),
                         [](engine::Scene& scene) { buildMainMenu(scene); });
    engine.registerScene(std::string(kGamePlayScene), buildGamePlay);
}
