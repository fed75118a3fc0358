/*
 * Brings the saved game back into the scene in two passes. onCreate settles the mission number,
 * uses it to switch on the mission's object and place the player, and restores the model, view and
 * settings widgets. onStart then finds the main inventory, shows the saved buildings, notes which
 * model is active and leaves a pending spin reward for 1 s later. An absent scene object is logged
 * or skipped, and the start goes on.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Color.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/gameplay/RecipeTable.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/PlayerInventory.h"

namespace {

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get())
        o->setActive(active);
}

}  // namespace

void GameController::onCreate() {
    engine::Engine& e = engine();
    engine::PrefStore& prefs = e.prefs();
    // Play always starts at the first mission or a later one.
    if (saved_keys::read(prefs, saved_keys::Mission) < firstMission())
        saved_keys::write(prefs, saved_keys::Mission, firstMission());
    setActive(Env, true);

    const std::string mode = prefs.getString(saved_keys::Mode.name);
    // Any other stored word leaves the view as it is.
    if (mode == "First")
        setThirdPerson(false);
    else if (mode == "Second")
        setThirdPerson(true);

    if (engine::Object* canvas = e.findByTag("Canvas"))
        InventoryPannel = canvas->child(0);
    else
        e.log().warning(kGameplayLog, "no object tagged \"Canvas\"; the inventory is not known");

    // Read after the raise to the first mission above, because this number directly picks the
    // child of Missions.
    const auto mission = static_cast<std::size_t>(saved_keys::read(prefs, saved_keys::Mission));
    engine::Object* missionObject = Missions ? Missions->child(mission) : nullptr;
    if (missionObject)
        missionObject->setActive(true);
    else
        e.log().warning(kGameplayLog, "no object for mission " + std::to_string(mission));

    placePlayerModel();

    if (engine::Object* player = PlayerObj.get()) {
        player->setActive(true);
        // The mission object's first child marks the start point; without it the player stays
        // where the scene put them.
        if (engine::Object* startPoint = missionObject ? missionObject->child(0) : nullptr)
            player->transform().setPosition(startPoint->transform().position());
    }
    setActive(StoryPannel, true);
    setActive(Canvess, true);
    collectWeaponBehaviours();
    installKitHooks();
    restoreSettingsWidgets();
}

void GameController::placePlayerModel() {
    const engine::PrefStore& prefs = engine().prefs();
    // A value that is neither of the two words returns before a model is switched on, which leaves
    // the models as the scene has them.
    const std::string gender = saved_keys::read(prefs, saved_keys::Gender);
    std::size_t model = 0;
    if (gender == "Male")
        model = saved_keys::has(prefs, saved_keys::Clothes1) ? 2 : 0;
    else if (gender == "Female")
        model = saved_keys::has(prefs, saved_keys::Clothes) ? 3 : 1;
    else
        return;
    setActive(PlayerModels[model], true);
}

void GameController::restoreSettingsWidgets() {
    const engine::PrefStore& prefs = engine().prefs();
    // Set without notifying, so that showing the saved values does not run the widgets' change
    // handlers as if the player had moved them.
    if (auto* slider = Volumeslider.get())
        slider->setValueWithoutNotify(saved_keys::read(prefs, saved_keys::Volume));
    if (auto* list = dropdwn.get())
        list->setValueWithoutNotify(saved_keys::read(prefs, saved_keys::Graphic));
    // "Second" is the third-person view and sits at 0; any other value puts the slider at 1.
    if (auto* slider = ControlHandler.get())
        slider->setValueWithoutNotify(saved_keys::read(prefs, saved_keys::Mode) == "Second" ? 0.0f
                                                                                            : 1.0f);
}

void GameController::onStart() {
    engine::Engine& e = engine();
    e.app().setScreenMaySleep(false);
    _inventory = PlayerInventory::mainInventoryOf(e);
    if (!_inventory)
        e.log().warning(kGameplayLog, "no main inventory; crafting and rewards find no items");
    lookUpPlayer();
    // A class-level value outlives the scene, so it is cleared on each load.
    dailyrewardflg = false;
    restoreBuildings();
    completeMadeGoal();
    TasklistHandler();
    WeaponStates();
    setActive(AudioBirdVoice, true);
    // If no model is active, IndexofModel keeps the number it had before this load.
    for (std::size_t i = 0; i < PlayerModels.size(); ++i) {
        if (PlayerModels[i] && PlayerModels[i]->activeSelf())
            IndexofModel = static_cast<int>(i);
    }
    if (auto* image = AutoImage.get()) {
        const std::string pickMode = saved_keys::read(e.prefs(), saved_keys::PickItemMode);
        if (pickMode == "Mannual")
            image->setColor(engine::Color::white());
        else if (pickMode == "Auto")
            image->setColor(engine::Color::green());
    }
    setGamePlaySound();
    callLater("TutorialSystemHandleFunction", 1.0, [this] { TutorialSystemHandleFunction(); });
}

void GameController::restoreBuildings() {
    const engine::PrefStore& prefs = engine().prefs();
    for (const Recipe& recipe : kRecipes) {
        if (recipe.kind == RecipeKind::Building)
            setActive(this->*recipe.building, saved_keys::has(prefs, recipe.builtKey));
    }
}
