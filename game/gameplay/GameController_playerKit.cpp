/*
 * Connects the controller to the player kit: its death and voice callbacks, the camera, the
 * weapons and the videos. collectWeaponBehaviours has to run before any ownership change, since
 * setWeaponOwned searches only the list it fills. Selecting a weapon goes through the holder in
 * obj instead.
 */
#include "engine/core/Engine.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameplayLog.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"

void GameController::installKitHooks() {
    const engine::Ref<GameController> self(this);
    FirstPersonPlayer::onDeath = [self] {
        // Death takes the same way out as a finished mission: fade, video, then the scene load.
        if (GameController* controller = self.get())
            controller->EndResultNextMission();
    };
    FirstPersonPlayer::useFemaleVoice = [] { return IndexofModel == 1 || IndexofModel == 3; };
    installKillRules();
}

void GameController::setThirdPerson(bool thirdPerson) {
    if (CameraController* camera = ChangeMode.get())
        camera->thirdPerson = thirdPerson;
}

void GameController::collectWeaponBehaviours() {
    // Emptied before the search, so without a holder no behaviours of an earlier one remain.
    weaponBehaviors.clear();
    const WeaponsHolder* holder = engine().findOfType<WeaponsHolder>(true);
    if (!holder) {
        engine().log().warning(kGameplayLog, "no weapons holder; no tool can be selected");
        return;
    }
    std::vector<WeaponBehaviour*> found;
    holder->object().collectInChildren(found, true);
    weaponBehaviors.assign(found.begin(), found.end());
}

void GameController::lookUpPlayer() {
    engine::Object* player = engine().findByTag("Player");
    // Becomes null when there is no player; users of fps have to check it.
    fps = player ? player->get<FirstPersonPlayer>() : nullptr;
}

void GameController::selectBareHands() {
    if (WeaponsHolder* holder = obj.get())
        holder->selectWeapon(0);
}

void GameController::takeInHand(std::string_view weapon) {
    setWeaponOwned(weapon, true);
    // Slot 0 is the bare hands, so only a slot above 0 counts as a weapon found. Ownership is set
    // even if the holder has no such slot.
    if (WeaponsHolder* holder = obj.get(); holder && holder->slotOf(weapon) > 0)
        holder->selectWeapon(holder->slotOf(weapon));
}

void GameController::setWeaponOwned(std::string_view weapon, bool owned) {
    // There is no early exit: each behaviour with this name is changed.
    for (const engine::Ref<WeaponBehaviour>& behaviour : weaponBehaviors) {
        if (behaviour && behaviour->object().name() == weapon)
            behaviour->owned = owned;
    }
}

void GameController::requestVideo() {
    AdGlue::Instance(engine()).ShowVideo();
}
