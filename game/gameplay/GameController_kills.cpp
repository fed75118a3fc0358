/*
 * Decides when animals can be hit and what a kill brings. The two callbacks installed on
 * AnimalDamage lead back here, where a kill moves the hunting mission on, gives its drops and
 * wears the tool. The mission itself is completed later, when checkCountGoal compares AllCounter
 * with the goal.
 */
#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/core/MissionTable.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/KillDrops.h"
#include "game/services/playerkit/AnimalDamage.h"

namespace {

// The wear a kill puts on the hunting tool in hand.
constexpr float kKnifeWearPerKill = 0.35f;
constexpr float kBowWearPerKill = 0.3f;

void wear(engine::Image* gauge, float amount) {
    // Wear adds up on the gauge: a full knife gauge goes from 1.0 to 0.65 after one kill and 0.30
    // after two.
    if (gauge)
        gauge->setFillAmount(gauge->fillAmount() - amount);
}

}  // namespace

void GameController::installKillRules() {
    // The callbacks belong to AnimalDamage, not to this controller, so each asks self again before
    // use. With no controller left, hits are refused and kills ignored.
    const engine::Ref<GameController> self(this);
    AnimalDamage::hitAllowed = [self](AnimalDamage&) {
        const GameController* controller = self.get();
        return controller && controller->huntingToolInHand();
    };
    AnimalDamage::onKilled = [self](AnimalDamage& animal) {
        if (GameController* controller = self.get())
            controller->onAnimalKilled(animal);
    };
}

bool GameController::huntingToolInHand() const {
    return engine().findByName("Knife") || engine().findByName("Bow");
}

void GameController::onAnimalKilled(AnimalDamage& animal) {
    engine::PrefStore& prefs = engine().prefs();
    const std::string& kind = animal.object().name();
    const std::int32_t mission = saved_keys::read(prefs, saved_keys::Mission);
    // A hunting mission counts the kills of its animal.
    const Mission* hunt = findGoal(mission, GoalKind::Kills);
    if (hunt && hunt->animal == kind)
        saved_keys::write(prefs, saved_keys::AllCounter,
                          saved_keys::read(prefs, saved_keys::AllCounter) + 1);
    if (const KillDrop* drop = findKillDrop(kind)) {
        additeminventory(items::kMeat.id, 1);
        if (drop->rawhide)
            additeminventory(items::kRawhide.id, 1);
    }
    // Only one tool is charged per kill; if both objects are found, it is the knife.
    if (engine().findByName("Knife")) {
        saved_keys::write(prefs, saved_keys::KnifeCount, ++AnimalDamage::knifeAttacks);
        wear(animal.knifeFill.get(), kKnifeWearPerKill);
    } else if (engine().findByName("Bow")) {
        saved_keys::write(prefs, saved_keys::BowCount, ++AnimalDamage::bowAttacks);
        wear(animal.bowFill.get(), kBowWearPerKill);
    }
}
