// Hunting: the knife against animals that come at the player, the bow (once owned) against the
// ones that run.

#include <limits>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/gameplay/KillDrops.h"
#include "game/services/playerkit/AnimalDamage.h"
#include "game/services/playerkit/AnimalProfiles.h"
#include "runner/Steps.h"
#include "runner/autoplay/Bot.h"

namespace {

// The knife reaches 2.0; the bow shoots far, but an arrow is aimed better from nearer.
constexpr float kKnifeReach = 1.5f;
constexpr float kBowReach = 15;
// Swings at one animal before the bot walks after it again.
constexpr int kSwingsPerApproach = 4;

bool wanted(std::string_view name, const std::string& kind) {
    if (!kind.empty())
        return name == kind;
    // Any kind that drops rawhide.
    for (const KillDrop& drop : kKillDrops) {
        if (drop.rawhide && name == drop.animal)
            return true;
    }
    return false;
}

}  // namespace

StepOutcome Bot::hunt(const std::string& kind) {
    // The bow reaches the animals that run; the knife only those that come at the player.
    const bool bow = saved_keys::read(session_.engine().prefs(), saved_keys::BowHave) == "Yes";
    AnimalDamage* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (AnimalDamage* animal : session_.engine().findAllOfType<AnimalDamage>()) {
        const std::string& name = animal->object().name();
        const AnimalProfile* profile = findAnimalProfile(name);
        // With the knife alone, an animal that runs cannot be caught.
        const bool reachable = bow || !kind.empty() || (profile && profile->hunts);
        if (animal->dead() || !wanted(name, kind) || !reachable)
            continue;
        if (const float d = distanceTo(animal->object()); d < best) {
            best = d;
            nearest = animal;
        }
    }
    const std::string name = kind.empty() ? "an animal with rawhide" : kind;
    if (!nearest)
        return StepOutcome::failed("no " + name + " to hunt; waiting for one to come back");
    if (StepOutcome outcome = wield(bow ? "Bow" : "Knife"); !outcome.ok())
        return outcome;
    const engine::Ref<AnimalDamage> target(nearest);
    const engine::Ref<engine::Object> body(&nearest->object());
    if (StepOutcome outcome = walkNear(body, bow ? kBowReach : kKnifeReach, name); !outcome.ok())
        return outcome;
    for (int swing = 0; swing < kSwingsPerApproach && target && !target->dead(); ++swing) {
        if (StepOutcome outcome = lookAtTarget(*body); !outcome.ok())
            return outcome;
        if (StepOutcome outcome = fire(session_, {}); !outcome.ok())
            return outcome;
    }
    return StepOutcome::done();
}
