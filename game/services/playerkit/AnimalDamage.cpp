/*
 * Keeps an animal's hit points and carries a strike through to the removal of the body. A hit must
 * pass the game's hitAllowed hook before it costs points, stamps the hurt time that Animal reads
 * for its alarm, and sounds. The killing hit then runs onKilled, lays the body down and schedules
 * its removal.
 */
#include "game/services/playerkit/AnimalDamage.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/core/SavedKeys.h"
#include "game/services/playerkit/AnimalProfiles.h"
#include "game/services/sound/SoundManager.h"

namespace {

constexpr const char* kFireControl = "Button-Fire";
constexpr std::size_t kKnifeOverlay = 1;
constexpr std::size_t kBowOverlay = 2;

// Gives null when the overlay, its first child or the image is missing.
engine::Image* gaugeOn(const engine::Object& fireControl, std::size_t overlay) {
    const engine::Object* holder = fireControl.child(overlay);
    const engine::Object* gauge = holder ? holder->child(0) : nullptr;
    return gauge ? gauge->get<engine::Image>() : nullptr;
}

}  // namespace

void AnimalDamage::onCreate() {
    const AnimalProfile* profile = findAnimalProfile(object().name());
    if (!profile)
        engine().log().warning("PLAYERKIT", "'" + object().name() + "' is no animal kind known");
    hitPoints = (profile ? *profile : kUnknownAnimal).hitPoints;
}

void AnimalDamage::onEnable() {
    const engine::PrefStore& prefs = engine().prefs();
    // These counters are shared, so each animal enabled overwrites them for all; a count changed
    // but not yet saved would be lost here.
    knifeAttacks = saved_keys::read(prefs, saved_keys::KnifeCount);
    bowAttacks = saved_keys::read(prefs, saved_keys::BowCount);
    findWearGauges();
}

void AnimalDamage::findWearGauges() {
    const engine::Object* fireControl = engine().findByName(kFireControl);
    if (!fireControl) {
        engine().log().debug("PLAYERKIT", "no fire control: the wear gauges are not shown");
        return;
    }
    knifeFill = gaugeOn(*fireControl, kKnifeOverlay);
    bowFill = gaugeOn(*fireControl, kBowOverlay);
}

void AnimalDamage::takeHit(float damage) {
    // Written as a negated comparison so that NaN is refused along with zero and negative damage.
    if (dead() || !(damage > 0))
        return;
    if (hitAllowed && !hitAllowed(*this))
        return;
    hitPoints -= damage;
    lastHurtTime_ = engine().time().time();
    if (SoundManager::Instance)
        SoundManager::Instance->AnimalHitSoundfun();
    if (!dead())
        return;
    // The hook sees dead() already true and the object still standing. A rabbit with 20 points hit
    // twice for 10 gets here on the second hit.
    if (onKilled)
        onKilled(*this);
    lieDown();
}

void AnimalDamage::lieDown() {
    engine::Transform& t = object().transform();
    engine::Vec3 euler = t.localEulerAngles();
    euler.z = 90;
    t.setLocalEulerAngles(euler);
    callLater("RemoveBody", corpseSeconds, [this] { engine().destroy(object()); });
}
