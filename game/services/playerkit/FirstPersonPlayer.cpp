/*
 * Runs hunger, thirst and hit points from creation to death. onCreate fills in the voices and
 * reads the saved values; after that each frame grows the needs, takes starvation damage, checks
 * for death and only then saves and draws the bars. Death by damage and death by hit points set
 * from outside both end in die, where dead_ stops later damage and frames, so this object does not
 * overwrite the full vitals written there.
 */
#include "game/services/playerkit/FirstPersonPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/core/PlayerOptions.h"
#include "game/core/SavedKeys.h"
#include "game/services/playerkit/DeathCauses.h"

// ---- Vitals rules ----

void FirstPersonPlayer::changeHunger(float amount) {
    if (hitPoints < 1)
        return;
    hungerPoints = std::clamp(hungerPoints + amount, 0.0f, maxHunger);
}

void FirstPersonPlayer::changeThirst(float amount) {
    if (hitPoints < 1)
        return;
    thirstPoints = std::clamp(thirstPoints + amount, 0.0f, maxThirst);
}

void FirstPersonPlayer::heal(float amount) {
    if (hitPoints < 1)
        return;
    hitPoints = std::min(hitPoints + amount, maxHitPoints);
}

void FirstPersonPlayer::takeDamage(float amount, std::string_view cause) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts;
    // healing has to go through heal.
    if (dead_ || !(amount > 0))
        return;
    hitPoints -= amount;
    if (hitPoints <= 0)
        die(cause);
}

// ---- Saved vitals ----

void FirstPersonPlayer::onCreate() {
    if (!voiceSource)
        voiceSource = object().get<engine::AudioSource>();
    // The death clip alone decides whether the scene has set a voice; without it the whole set is
    // replaced, the jump clip included.
    if (!maleVoice.death)
        maleVoice = makeVoiceClips(false);
    if (!femaleVoice.death)
        femaleVoice = makeVoiceClips(true);
    takeOverSavedVitals();
}

void FirstPersonPlayer::takeOverSavedVitals() {
    engine::PrefStore& prefs = engine().prefs();
    const float health = saved_keys::read(prefs, saved_keys::Health);
    // A stored health of 0 or less, or NaN, fails this test and leaves hitPoints as the scene set
    // it.
    if (health > 0)
        hitPoints = std::min(health, maxHitPoints);
    // Hunger and thirst are stored as 100 minus the points, so a stored 0 is a starving player,
    // not an absent value: a present key is taken over whatever it holds.
    const auto takeOver = [&](const saved_keys::FloatKey& key, float& points, float maximum) {
        if (!saved_keys::has(prefs, key))
            return;
        const float stored = saved_keys::read(prefs, key);
        // NaN compares false with both limits and would slip through the clamp below, then stay in
        // the points for good.
        if (std::isnan(stored)) {
            engine().log().warning("PLAYERKIT", std::string(key.name) + " is not a number");
            return;
        }
        // A stored 30 becomes 70 points of hunger; a stored 120 would give -20 and is held at 0.
        points = std::clamp(100.0f - stored, 0.0f, maximum);
    };
    takeOver(saved_keys::Hunger, hungerPoints, maxHunger);
    takeOver(saved_keys::Thirst, thirstPoints, maxThirst);
}

void FirstPersonPlayer::writeBackChanges() {
    engine::PrefStore& prefs = engine().prefs();
    // Health is stored as it is, capped at 100, while the other two are turned over to match
    // takeOverSavedVitals.
    const float health = std::min(hitPoints, 100.0f);
    const float hunger = 100.0f - hungerPoints;
    const float thirst = 100.0f - thirstPoints;
    if (health != savedHealth_)
        saved_keys::write(prefs, saved_keys::Health, savedHealth_ = health);
    if (hunger != savedHunger_)
        saved_keys::write(prefs, saved_keys::Hunger, savedHunger_ = hunger);
    if (thirst != savedThirst_)
        saved_keys::write(prefs, saved_keys::Thirst, savedThirst_ = thirst);
}

// ---- Growth, display and death ----

void FirstPersonPlayer::onFrame() {
    if (dead_)
        return;
    const float dt = engine().time().deltaTime();
    changeHunger(hungerPerSecond * dt);
    changeThirst(thirstPerSecond * dt);
    // Both needs at their maximum cost the same single starvingDamage as one; only the cause
    // differs. At 1 per second, 100 hit points last 100 seconds.
    const bool starving = hungerPoints >= maxHunger, parched = thirstPoints >= maxThirst;
    if (starving || parched)
        takeDamage(starvingDamage * dt,
                   (starving ? (parched ? kStarvedAndParched : kStarved) : kParched).name);
    // Hit points may also have been set from outside since the last frame.
    if (!dead_ && hitPoints <= 0)
        die({});
    // Death may have come in this very frame; going on would write the spent vitals over the full
    // ones die has just stored.
    if (dead_)
        return;
    writeBackChanges();
    showBars();
}

void FirstPersonPlayer::showBars() {
    const auto show = [](const engine::Ref<engine::Image>& bar, float share) {
        if (bar)
            bar->setFillAmount(share);
    };
    // A maximum of 0 gives an empty bar instead of a division by zero. The other two bars show
    // what is left: 25 of 100 hunger fills 0.75.
    show(healthBar, maxHitPoints > 0 ? hitPoints / maxHitPoints : 0);
    show(hungerBar, maxHunger > 0 ? 1 - hungerPoints / maxHunger : 0);
    show(thirstBar, maxThirst > 0 ? 1 - thirstPoints / maxThirst : 0);
}

void FirstPersonPlayer::die(std::string_view cause) {
    // Set before the hook runs, so damage dealt from inside onDeath cannot start a second death;
    // the cause and the hit points are also final by then.
    dead_ = true;
    causeOfDeath_ = cause;
    hitPoints = 0;
    engine::PrefStore& prefs = engine().prefs();
    saved_keys::write(prefs, saved_keys::Health, 100.0f);
    // 100 in the store means 0 points of hunger or thirst, so the next player created from these
    // keys starts fed and watered.
    saved_keys::write(prefs, saved_keys::Hunger, 100.0f);
    saved_keys::write(prefs, saved_keys::Thirst, 100.0f);
    if (voiceSource && voice().death)
        playVoice(voice().death);
    engine().log().debug("PLAYERKIT", "the player died");
    if (onDeath)
        onDeath();
    else
        engine().log().warning("PLAYERKIT", "the player died with no death hand-over installed");
}

// ---- Voice ----

const VoiceClips& FirstPersonPlayer::voice() const {
    return useFemaleVoice && useFemaleVoice() ? femaleVoice : maleVoice;
}

void FirstPersonPlayer::playJumpSound() {
    if (voiceSource && voice().jump)
        playVoice(voice().jump);
}

void FirstPersonPlayer::playVoice(const engine::SharedAudioClip& clip) {
    // The voice is an effect: it takes the effects' volume.
    voiceSource->playOneShot(clip, player_options::share(engine().prefs(), engine().log(),
                                                         player_options::EffectsVolume));
}
