/*
 * Pulls blocks of samples from the engine's mixer by hand and compares them with the sums that a
 * looping or single clip and its one-shots should give. The fixture loads a scene with one
 * speaker, mix() fetches a block and expectAll() checks a stretch of it. Each fetch moves the
 * sounds forward, so the number and size of earlier mix() calls decide which part of a clip a
 * later check sees. The last mixer test attaches the silent output and lets engine frames move the
 * sounds instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The constant clips and the fixture's output share this rate, so one clip frame gives one output
// frame without resampling, and one frame lasts a millisecond.
constexpr std::uint32_t kRate = 1000;

std::shared_ptr<const AudioClip> constantClip(float value, std::size_t frames) {
    return std::make_shared<AudioClip>("constant", kRate, 1, std::vector<float>(frames, value));
}

struct MixerTest : ::testing::Test {
    Engine engine;
    AudioSource* source = nullptr;

    void SetUp() override {
        engine.registerScene("S", [](Scene& s) { s.createObject("Speaker").add<AudioSource>(); });
        engine.loadScene("S");
        source = engine.findOfType<AudioSource>();
        Mixer::of(engine).setOutputFormat({kRate, 1});
    }
    std::vector<float> mix(std::size_t frames) {
        // The filler lies outside the -1 to 1 sample range, so a sample the mixer leaves unwritten
        // fails the comparison instead of passing as silence.
        std::vector<float> out(frames * Mixer::of(engine).outputFormat().channels, -7.0f);
        Mixer::of(engine).mix(out.data(), frames);
        return out;
    }
};

// Checks the half-open stretch from..to. The indexes count samples, which equal frames only with
// mono output. A failed ASSERT leaves this helper, not the test that called it.
void expectAll(const std::vector<float>& out, std::size_t from, std::size_t to, float value) {
    for (std::size_t i = from; i < to; ++i)
        ASSERT_NEAR(out[i], value, 1e-4f) << "frame " << i;
}

}  // namespace

TEST_F(MixerTest, OneShotOverPlayingClipIsAudibleAndTheClipPlaysOn) {
    source->setClip(constantClip(0.2f, 100));
    source->setLoop(true);
    source->play();
    // The two add up to 0.2 + 0.3 = 0.5. The first block uses 30 of the one-shot's 50 frames.
    source->playOneShot(constantClip(0.3f, 50));

    auto out = mix(30);
    expectAll(out, 0, 30, 0.5f);
    EXPECT_TRUE(source->isPlaying());

    // The one-shot ends 20 frames in; the clip carries on alone.
    out = mix(30);
    expectAll(out, 0, 20, 0.5f);
    expectAll(out, 20, 30, 0.2f);
    EXPECT_EQ(source->oneShotCount(), 0u);
    EXPECT_TRUE(source->isPlaying());

    // The source volume scales both, and a loud sum is clipped rather than wrapped.
    source->setVolume(0.5f);
    // Half volume gives (0.2 + 0.3) * 0.5 = 0.25. Ten frames are mixed here, so 40 frames of this
    // one-shot are still to come in the next check.
    source->playOneShot(constantClip(0.3f, 50));
    expectAll(mix(10), 0, 10, 0.25f);
    source->setVolume(1.0f);
    // Three sounds now overlap: 0.2 from the clip, 0.3 from the earlier one-shot and 1.0 from this
    // one. Their sum of 1.5 is held at 1.0.
    source->playOneShot(constantClip(1.0f, 50));
    expectAll(mix(10), 0, 10, 1.0f);
}

TEST_F(MixerTest, StopEndsTheClipButNotOneShotsAndDisablingSilencesEverything) {
    source->setClip(constantClip(0.2f, 100));
    source->play();
    source->playOneShot(constantClip(0.3f, 50));
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    expectAll(mix(10), 0, 10, 0.3f);

    source->setEnabled(false);
    expectAll(mix(10), 0, 10, 0.0f);
    source->play();
    source->playOneShot(constantClip(0.3f, 50));
    expectAll(mix(10), 0, 10, 0.0f);

    // Hearing 0.2 alone shows that neither the one-shot cut off by disabling nor the one requested
    // while disabled comes back; the clip needs a new play().
    source->setEnabled(true);
    source->play();
    expectAll(mix(10), 0, 10, 0.2f);
}

TEST_F(MixerTest, ClipsAreResampledAndMappedToTheOutputChannels) {
    struct Case {
        const char* what;
        std::uint32_t clipRate;
        std::uint16_t clipChannels;
        std::vector<float> samples;
        AudioFormat output;
        std::vector<float> expected;
    };
    // Samples are interleaved by channel. At half rate each output frame moves half a clip frame,
    // so output frame 3 reads position 1.5, midway between 0.4 and 0.8, which is 0.6. Stereo to
    // mono gives (0.2 + 0.6) / 2 = 0.4. At double rate the positions are 0, 2 and 4. Frames past
    // the clip's end are silent.
    const std::vector<Case> cases = {
        {"half rate mono to stereo: linear steps in both channels",
         500,
         1,
         {0.0f, 0.4f, 0.8f},
         {1000, 2},
         {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f}},
        {"stereo to mono: the average",
         1000,
         2,
         {0.2f, 0.6f, -0.2f, -0.6f},
         {1000, 1},
         {0.4f, -0.4f, 0.0f}},
        {"double rate: every other frame",
         2000,
         1,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f},
         {1000, 1},
         {0.1f, 0.3f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer::of(engine).setOutputFormat(c.output);
        source->playOneShot(
            std::make_shared<AudioClip>("case", c.clipRate, c.clipChannels, c.samples));
        // The expected list counts samples, while mix() takes frames, hence the division by the
        // channel count.
        const auto out = mix(c.expected.size() / c.output.channels);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-4f) << i;
        // Disabling drops what is left of this case's one-shot. The half-rate clip has only
        // reached position 2 of its 3 frames here, and its rest would otherwise be added to the
        // next case.
        source->setEnabled(false);
        source->setEnabled(true);
    }
}

TEST(AudioClipTest, Int16AndFloatClipsReadAlikeAndBadSamplesAreTamed) {
    // 16-bit samples are scaled by 32768, so 16384 reads as 0.5 and -32768 as -1.
    const AudioClip ints("i", 8000, 2, std::vector<std::int16_t>{16384, -32768, 0});
    // NaN reads as 0 and 3.0 is held at 1.0, so neither can spoil a sum.
    const AudioClip floats("f", 8000, 1, std::vector<float>{NAN, 3.0f, -0.5f});
    EXPECT_EQ(ints.frameCount(), 1u);  // the partial second frame is dropped
    EXPECT_FLOAT_EQ(ints.sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(ints.sample(0, 1), -1.0f);
    EXPECT_FLOAT_EQ(floats.sample(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(floats.sample(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(floats.sample(2, 0), -0.5f);
    // A clip without a rate counts as empty even though it holds a sample.
    EXPECT_EQ(AudioClip("no rate", 0, 1, std::vector<float>{0.1f}).frameCount(), 0u);
}

TEST_F(MixerTest, SilentOutputEndsSoundsOnTimeInRealTime) {
    attachSilentAudioOutput(engine);
    engine.time().setTimeScale(0);             // audio follows real time, like a device
    source->setClip(constantClip(0.2f, 500));  // 0.5 s
    source->play();
    source->playOneShot(constantClip(0.3f, 200));  // 0.2 s

    // Two frames of 0.1 s match the one-shot's 0.2 s exactly, while the clip still has 0.3 s to
    // go.
    for (int i = 0; i < 2; ++i)
        engine.frame(0.1);
    EXPECT_EQ(source->oneShotCount(), 0u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->playbackSeconds(), 0.2, 1e-6);  // frame times are floats
    for (int i = 0; i < 2; ++i)
        engine.frame(0.1);
    EXPECT_TRUE(source->isPlaying());
    // The fifth frame reaches 0.5 s, the clip's full length, and a clip that does not loop ends
    // there.
    engine.frame(0.1);
    EXPECT_FALSE(source->isPlaying());

    source->setLoop(true);
    source->play();
    // Seven frames make 0.7 s, so the 0.5 s loop wraps once and stands 0.2 s into its second
    // round.
    for (int i = 0; i < 7; ++i)
        engine.frame(0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->playbackSeconds(), 0.2, 1e-6);  // frame times are floats
}
