#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/services/playerkit/VoiceClips.h"

// The player's vitals, on the object tagged "Player": hit points, hunger and thirst. Hunger and
// thirst grow with time (0 is fully fed or watered); at their maximum they cost hit points. The
// saved "Health", "Hunger" and "Thirst" are taken over when the object is created and written back
// whenever a value changes. Death writes full vitals, cries in the player's voice and hands over
// to the game through onDeath, once.
class FirstPersonPlayer : public engine::Behaviour {
public:
    // ---- Hooks the game installs; class-wide, empty at the start of a run ----
    // Called once when the player dies, after the keys are written and the cry has started.
    inline static engine::ClassValue<std::function<void()>> onDeath;
    // Asked before each cry or grunt: true for the woman's voice. Empty means the man's voice.
    inline static engine::ClassValue<std::function<bool()>> useFemaleVoice;

    // ---- Vitals ----
    float hitPoints = 100, maxHitPoints = 100;
    float hungerPoints = 0, maxHunger = 100;
    float thirstPoints = 0, maxThirst = 100;

    // Growth per game second: hunger fills in ten minutes, thirst in eight. While either is at
    // its maximum the player loses hit points at starvingDamage per second.
    float hungerPerSecond = 100.0f / 600.0f;
    float thirstPerSecond = 100.0f / 480.0f;
    float starvingDamage = 1.0f;

    // ---- Display (optional): bars whose fill shows health, food and water ----
    engine::Ref<engine::Image> healthBar, hungerBar, thirstBar;

    // ---- Voice: made by the kit when the scene sets none ----
    VoiceClips maleVoice, femaleVoice;
    // Taken from this object when it is created; without one the player is silent.
    engine::Ref<engine::AudioSource> voiceSource;

    // The game feeds with negative amounts. Nothing changes while hit points are below 1;
    // otherwise the value moves by amount and stays between 0 and its maximum.
    void changeHunger(float amount);
    void changeThirst(float amount);
    // Nothing while hit points are below 1; otherwise hit points grow, at most to the maximum.
    void heal(float amount);
    // An animal's bite or a fall, named by `cause` (the animal's name). Hit points reaching 0
    // kill the player.
    void takeDamage(float amount, std::string_view cause = {});

    bool dead() const { return dead_; }
    // What killed the player: a name of kVitalDeaths ("Hunger", "Thirst", "HungerThirst"), the
    // biting animal's name, or empty (alive, or hit points set to 0 from outside).
    const std::string& causeOfDeath() const { return causeOfDeath_; }
    void playJumpSound();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void takeOverSavedVitals();
    void writeBackChanges();
    void showBars();
    void die(std::string_view cause);
    const VoiceClips& voice() const;
    void playVoice(const engine::SharedAudioClip& clip);

    bool dead_ = false;
    std::string causeOfDeath_;
    // The values last written to the store, so only changes are written.
    float savedHealth_ = -1, savedHunger_ = -1, savedThirst_ = -1;
};
