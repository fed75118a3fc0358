#include "content/scenes/gameplay/GamePlayScene.h"

#include "content/InventoryTemplates.h"
#include "content/scenes/SavedLanguageLoader.h"
#include "content/scenes/Services.h"
#include "content/scenes/gameplay/BandFollowsHand.h"
#include "content/scenes/gameplay/GamePlayParts.h"
#include "content/scenes/gameplay/GamePlayPictures.h"
#include "content/scenes/gameplay/TaskButtonMakesWay.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiBuilders.h"
#include "game/core/ItemAssets.h"
#include "game/dialogs/LoadPlayAreaADs.h"
#include "game/gameplay/GameController.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/WeaponsHolder.h"

namespace {

// Registering again is harmless: each data asset keeps the object it already made.
void registerAssets(engine::Engine& engine) {
    registerItemAssets(engine);
    registerInventoryTemplates(engine.resources());
    registerGamePlayPictures(engine.resources());
}

CameraController* cameraIn(const engine::Scene& scene) {
    CameraController* found = nullptr;
    scene.visit([&found](engine::Object& o) {
        found = o.get<CameraController>();
        return found != nullptr;
    });
    return found;
}

void wireWorld(engine::Scene& scene, GameController& game, const Island& island) {
    game.Env = island.environment;
    game.PlayerObj = island.player;
    game.PlayerModels = island.playerModels;
    game.Missions = island.missions;
    game.StorageBox = island.storageBox;
    game.Campfire = island.campfire;
    game.TanningRack = island.tanningRack;
    game.Shelter = island.shelter;
    game.Boat = island.boat;
    game.obj = island.player->getInChildren<WeaponsHolder>(true);
    game.ChangeMode = cameraIn(scene);
    // The ambient birds, shown at start and hidden by the sound setting. There is no bird sound
    // among our clips yet, so the object is silent, as the main menu's is.
    engine::Object& birds = scene.createObject("AudioBirdVoice");
    birds.setActive(false);
    game.AudioBirdVoice = birds;
}

}  // namespace

void buildGamePlay(engine::Scene& scene) {
    registerAssets(scene.engine());
    addServicesIfMissing(scene);
    // The scene may be the run's first (a test, a script): its labels need a language.
    scene.createObject("LanguageLoader").add<SavedLanguageLoader>();
    engine::Object& holder = scene.createObject("GameController");
    GameController& game = holder.add<GameController>();
    holder.add<LoadPlayAreaADs>();

    const Island island = buildIsland(scene);
    wireWorld(scene, game, island);

    engine::Object& canvas = engine::createCanvas(scene, "Canvas", kGamePlayScreenSize);
    canvas.setTag("Canvas");
    GamePlayParts parts{game, canvas, island};
    buildItemPanels(parts);
    buildCraftDialog(parts);
    buildTabBar(parts);
    buildKitPanels(parts);
    buildHud(parts);
    buildTouchControls(parts);
    buildVitals(parts);
    buildInfoDialogs(parts);
    buildResultDialogs(parts);
    buildPauseDialog(parts);
    buildNotifications(parts);
    buildPointerLayer(parts);
    buildLoadingScreen(parts);
    buildPauseOptions(parts);
    buildHintCallout(parts);
    buildStationProgress(parts);
    canvas.add<BandFollowsHand>();
    canvas.add<TaskButtonMakesWay>();
}
