/*
 * Plays looping music and one-shot effects through an audio source taken from the manager's own
 * object. Creation sets up that source; start silences the manager registered before, takes its
 * place and asks to be kept across scenes. Music calls act on the registered manager's source
 * whichever manager they are made on, while effects use the source of the manager called. A
 * missing source or clip leads to silence, not a failure.
 */
#include "game/services/sound/SoundManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/core/PlayerOptions.h"
#include "game/core/SavedKeys.h"

namespace {

constexpr const char* kModule = "SOUND";

}  // namespace

void SoundManager::onCreate() {
    audio_source = object().get<engine::AudioSource>();
    if (!audio_source) {
        engine().log().warning(kModule, "'" + object().name() + "' has no audio source; silent");
        return;
    }
    audio_source->setLoop(true);
    // The saved music volume is read only here, so a later change to the saved value does not
    // reach the source through this class.
    audio_source->setVolume(saved_keys::read(engine().prefs(), saved_keys::Volume));
}

void SoundManager::onStart() {
    // This has to come before registering: afterwards Instance leads to this manager, and the old
    // one's music could not be found to stop it. The comparison keeps a manager that is already
    // registered from silencing itself.
    if (SoundManager* previous = Instance.get(); previous && previous != this) {
        if (previous->audio_source)
            previous->audio_source->stop();
    }
    registerInstance(engine::LaterInstance::TakesOver);
    engine().keepAcrossScenes(object());
}

// The track comes from the manager the call was made on, but the source from the registered one.
// Going through the registered source keeps two managers from playing music over each other.
void SoundManager::playMusic(const engine::SharedAudioClip& track, const char* trackName) {
    SoundManager* registered = Instance.get();
    if (!registered || !registered->audio_source) {
        engine().log().warning(kModule,
                               std::string("no registered sound manager to play ") + trackName);
        return;
    }
    // Checked before the source is touched, so a track that is not set leaves the current music
    // playing.
    if (!track) {
        engine().log().warning(kModule, std::string(trackName) + " is not set");
        return;
    }
    engine::AudioSource& source = *registered->audio_source;
    source.setClip(track);
    source.play();
}

// The effects volume is read again for each effect, so a changed option is heard from the next one
// on.
void SoundManager::playEffect(const engine::SharedAudioClip& clip, const char* clipName) {
    if (!audio_source)
        return;  // reported when the manager was created
    if (!clip) {
        engine().log().warning(kModule, std::string(clipName) + " is not set");
        return;
    }
    // Effects have their own volume, apart from the music's.
    audio_source->setOneShotVolume(
        player_options::share(engine().prefs(), engine().log(), player_options::EffectsVolume));
    audio_source->playOneShot(clip);
}

void SoundManager::StartGamePlaySound() {
    playMusic(first_gameplay_sound, "first_gameplay_sound");
}

void SoundManager::StartSecondGamePlaySound() {
    playMusic(second_gameplay_sound, "second_gameplay_sound");
}

void SoundManager::StopGamePlaySound() {
    // With no registered manager or source there is nothing to stop, so this passes without a
    // warning.
    if (SoundManager* registered = Instance.get(); registered && registered->audio_source) {
        registered->audio_source->stop();
    }
}

// The effect methods pass their field's name as text for the warning about a clip that is not set,
// so a renamed field needs its text changed too.
void SoundManager::ButtonSound() {
    playEffect(button_sound_clip, "button_sound_clip");
}
void SoundManager::SpinnerRotationSound() {
    playEffect(Spinerroataion, "Spinerroataion");
}
void SoundManager::SparkSoundfun() {
    playEffect(SparkSound, "SparkSound");
}
void SoundManager::PickUpItemSoundfun() {
    playEffect(PickupItemSound, "PickupItemSound");
}
void SoundManager::EatingSoundfun() {
    playEffect(EatingSound, "EatingSound");
}
void SoundManager::DrinkingSoundfun() {
    playEffect(DrinkingSound, "DrinkingSound");
}
void SoundManager::SwingSoundfun() {
    playEffect(SwingSound, "SwingSound");
}
void SoundManager::ChopSoundfun() {
    playEffect(ChopSound, "ChopSound");
}
void SoundManager::StoneHitSoundfun() {
    playEffect(StoneHitSound, "StoneHitSound");
}
void SoundManager::CraftSoundfun() {
    playEffect(CraftSound, "CraftSound");
}
void SoundManager::AnimalHitSoundfun() {
    playEffect(AnimalHitSound, "AnimalHitSound");
}
