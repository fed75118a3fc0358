/*
 * Checks the sound manager through mixed output and playback position, using synthesized clips in
 * two scenes that each build their own manager. The fixture loads the first scene and runs one
 * frame, because a manager becomes the shared instance only in its start step. The helpers go
 * through that instance, so after a scene change the same calls reach the new manager's source.
 * Music plays as the source's clip and effects are counted apart as one-shots, so stopping the
 * music leaves an effect sounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/SynthClips.h"

namespace {

constexpr double kFrame = 0.1;

struct SoundManagerTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override {
        engine::resetClassValues();
        registerSynthClips(engine.resources());
        for (const char* scene : {"MainMenu", "GamePlay"}) {
            engine.registerScene(scene, [this](engine::Scene& s) {
                engine::Object& o = s.createObject("SoundManager");
                o.add<engine::AudioSource>();
                assignSynthClips(o.add<SoundManager>(), engine.resources());
            });
        }
        engine.loadScene("MainMenu");
        engine.frame(kFrame);  // the start step registers the manager
    }
    SoundManager& manager() { return *SoundManager::Instance; }
    engine::AudioSource& source() { return *manager().audio_source; }
    // The loudest sample of the next tenth of a second of output.
    float peakOfNextMix() {
        engine::Mixer& mixer = engine::Mixer::of(engine);
        // A tenth of a second holds sampleRate / 10 frames, and the buffer needs one float per
        // channel for each. mix() is given the frame count, so the size is divided by the channels
        // again.
        std::vector<float> out(mixer.outputFormat().sampleRate / 10 *
                               mixer.outputFormat().channels);
        mixer.mix(out.data(), out.size() / mixer.outputFormat().channels);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::abs(s));
        return peak;
    }
};

}  // namespace

TEST_F(SoundManagerTest, SoundOffStopsTheMusicButEffectsStillPlay) {
    manager().StartGamePlaySound();
    ASSERT_TRUE(source().isPlaying());
    manager().ButtonSound();
    manager().StopGamePlaySound();  // a click before the switch is not cut short
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(source().oneShotCount(), 1u);
    EXPECT_GT(peakOfNextMix(), 0.05f);

    for (auto effect : {&SoundManager::ButtonSound, &SoundManager::PickUpItemSoundfun,
                        &SoundManager::EatingSoundfun, &SoundManager::DrinkingSoundfun,
                        &SoundManager::SpinnerRotationSound, &SoundManager::SparkSoundfun,
                        &SoundManager::SwingSoundfun, &SoundManager::ChopSoundfun,
                        &SoundManager::StoneHitSoundfun, &SoundManager::CraftSoundfun,
                        &SoundManager::AnimalHitSoundfun}) {
        source().advance(1.0);  // the previous effect has ended
        (manager().*effect)();
        EXPECT_EQ(source().oneShotCount(), 1u);
        EXPECT_GT(peakOfNextMix(), 0.05f);
        EXPECT_FALSE(source().isPlaying());
    }
}

TEST_F(SoundManagerTest, StartingTheFirstTrackWhileItPlaysRestartsItAndMusicLoops) {
    // With this output attached, engine frames move playback on: five of 0.1 s give the 0.5 s
    // expected below.
    attachSilentAudioOutput(engine);
    EXPECT_FLOAT_EQ(source().volume(), saved_keys::Volume.fallback);
    manager().StartGamePlaySound();
    for (int i = 0; i < 5; ++i)
        engine.frame(kFrame);
    EXPECT_NEAR(source().playbackSeconds(), 0.5, 1e-5);

    manager().StartGamePlaySound();
    EXPECT_EQ(source().clip(), manager().first_gameplay_sound);
    EXPECT_EQ(source().playbackSeconds(), 0.0);

    // The track was just restarted at 0, so running its length plus about half a second must wrap
    // it round. A looping source is then near 0.5 s, while one that stopped at the end would fail
    // isPlaying().
    const double length = manager().first_gameplay_sound->lengthSeconds();
    for (int i = 0; i * kFrame < length + 0.5; ++i)
        engine.frame(kFrame);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_LT(source().playbackSeconds(), 1.0);

    manager().StartSecondGamePlaySound();
    EXPECT_EQ(source().clip(), manager().second_gameplay_sound);
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(SoundManagerTest, ALaterManagerReplacesTheInstanceAndSilencesTheEarlierMusic) {
    // Saved before the second scene loads, so the new manager's source must take 0.4 from the
    // store and not the fallback volume.
    engine.prefs().setFloat(saved_keys::Volume.name, 0.4f);
    manager().StartGamePlaySound();
    // Kept before the scene change so that both managers can be compared once the new one has
    // registered.
    const engine::Ref<SoundManager> earlier = SoundManager::Instance;

    engine.loadScene("GamePlay");
    EXPECT_EQ(SoundManager::Instance.get(), earlier.get()) << "registered when its scene starts";
    engine.frame(kFrame);

    ASSERT_TRUE(earlier) << "the earlier manager stays alive";
    ASSERT_NE(SoundManager::Instance.get(), earlier.get());
    EXPECT_FALSE(earlier->audio_source->isPlaying());
    EXPECT_FLOAT_EQ(source().volume(), 0.4f);

    // Music goes to the registered manager, whichever one is asked.
    earlier->StartGamePlaySound();
    EXPECT_TRUE(source().isPlaying());
    EXPECT_FALSE(earlier->audio_source->isPlaying());
    earlier->StopGamePlaySound();
    EXPECT_FALSE(source().isPlaying());
}
