#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"

// The game's one sound player: a music track on its object's audio source, and short effects
// fired over it as one-shots, which never interrupt the music. Kept across scene changes; callers
// reach it through Instance. Music always loops; the source starts at the saved music volume.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    // The registered manager: the one that started last. Empty before any has started.
    inline static engine::ClassValue<engine::Ref<SoundManager>>& Instance = instance;

    // Taken from this object when the manager is created.
    engine::Ref<engine::AudioSource> audio_source;

    // Set on the scene object (see SynthClips).
    engine::SharedAudioClip first_gameplay_sound;  // music of the menus and of play
    engine::SharedAudioClip second_gameplay_sound;
    engine::SharedAudioClip button_sound_clip;
    engine::SharedAudioClip PickupItemSound;
    engine::SharedAudioClip Spinerroataion;  // one step of the spin wheel
    engine::SharedAudioClip SparkSound;      // the spin wheel stops on a reward
    engine::SharedAudioClip EatingSound;
    engine::SharedAudioClip DrinkingSound;
    engine::SharedAudioClip SwingSound;      // a tool or the fists swung through the air
    engine::SharedAudioClip ChopSound;       // an axe biting into a tree
    engine::SharedAudioClip StoneHitSound;   // a pick-axe on rock
    engine::SharedAudioClip CraftSound;      // a craft is done
    engine::SharedAudioClip AnimalHitSound;  // a strike that hurts an animal

    // Music, on the registered manager's source: a track starts from its beginning even when it
    // already plays; stopping leaves effects that are sounding to play out.
    void StartGamePlaySound();
    // No scene plays the second track yet; it is here for the scenes that want one.
    void StartSecondGamePlaySound();
    void StopGamePlaySound();

    // Effects, on this manager's source; they sound while the music is off too.
    void ButtonSound();
    void SpinnerRotationSound();
    void SparkSoundfun();
    void PickUpItemSoundfun();
    void EatingSoundfun();
    void DrinkingSoundfun();
    void SwingSoundfun();
    void ChopSoundfun();
    void StoneHitSoundfun();
    void CraftSoundfun();
    void AnimalHitSoundfun();

protected:
    void onCreate() override;
    // Registers this manager, silencing the music of the one it replaces (which stays alive
    // but can no longer be reached to stop it), and keeps this object across scenes.
    void onStart() override;

private:
    void playMusic(const engine::SharedAudioClip& track, const char* trackName);
    void playEffect(const engine::SharedAudioClip& clip, const char* clipName);
};
