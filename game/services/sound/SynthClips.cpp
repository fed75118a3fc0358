#include "game/services/sound/SynthClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "game/services/sound/SoundManager.h"

namespace {

// ---- Building blocks ----

constexpr std::uint32_t kRate = 22050;
constexpr double kTau = 6.283185307179586;
// Every sound fades out over its last few milliseconds, so nothing ends (or loops) on a click.
constexpr double kRelease = 0.005;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle };

// How a sound swells and dies: a linear rise, then an exponential fall at `decay` per second.
struct Envelope {
    double attack = 0.002;
    double decay = 0.0;
};

std::size_t toFrame(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Walks an envelope sample by sample; the fall is one multiply a sample, not an exp.
class EnvelopeRun {
public:
    EnvelopeRun(const Envelope& env, std::size_t frames)
        : fall_(std::exp(-env.decay / kRate)),
          attackFrames_(static_cast<double>(std::max<std::size_t>(1, toFrame(env.attack)))),
          releaseFrames_(static_cast<double>(toFrame(kRelease))),
          frames_(frames) {}

    float next() {
        const double rise = std::min(1.0, static_cast<double>(at_ + 1) / attackFrames_);
        const double fade = std::min(1.0, static_cast<double>(frames_ - at_) / releaseFrames_);
        const double value = rise * fallen_ * fade;
        fallen_ *= fall_;
        ++at_;
        return static_cast<float>(value);
    }

private:
    double fall_;
    double attackFrames_;
    double releaseFrames_;
    std::size_t frames_;
    std::size_t at_ = 0;
    double fallen_ = 1.0;
};

double waveAt(Wave wave, double phase) {
    if (wave == Wave::Sine)
        return std::sin(kTau * phase);
    const double p = phase - std::floor(phase);
    return 4.0 * std::abs(p - 0.5) - 1.0;
}

// Adds a tone whose pitch glides from `from` to `to` hertz over its length.
void addTone(Samples& out, double start, double length, double from, double to, float gain,
             Wave wave, Envelope env) {
    const std::size_t first = toFrame(start);
    const std::size_t count = std::min(toFrame(length), out.size() - std::min(out.size(), first));
    EnvelopeRun envelope(env, count);
    const double glide = (to - from) / static_cast<double>(std::max<std::size_t>(1, count));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        out[first + i] += gain * static_cast<float>(waveAt(wave, phase)) * envelope.next();
        phase += (from + glide * static_cast<double>(i)) / kRate;
        if (phase >= 1.0)
            phase -= 1.0;  // a step is well under a cycle
    }
}

// Adds noise; `smoothing` 1 is white, smaller values darken it (a one-pole low-pass).
void addNoise(Samples& out, double start, double length, float gain, Envelope env, float smoothing,
              std::uint32_t seed) {
    const std::size_t first = toFrame(start);
    const std::size_t count = std::min(toFrame(length), out.size() - std::min(out.size(), first));
    EnvelopeRun envelope(env, count);
    float filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;  // our own generator: the game's seed stays untouched
        const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        filtered += smoothing * (white - filtered);
        out[first + i] += gain * filtered * envelope.next();
    }
}

std::shared_ptr<engine::AudioClip> finish(std::string name, Samples samples) {
    return std::make_shared<engine::AudioClip>(std::move(name), kRate, 1, std::move(samples));
}

// ---- Effects ----

std::shared_ptr<engine::AudioClip> makeClick() {
    Samples s(toFrame(0.05));
    addTone(s, 0, 0.05, 1800, 1200, 0.5f, Wave::Sine, {0.001, 80});
    addNoise(s, 0, 0.01, 0.15f, {0.0005, 300}, 1.0f, 7);
    return finish("ButtonClick", std::move(s));
}

std::shared_ptr<engine::AudioClip> makePickup() {
    Samples s(toFrame(0.2));
    addTone(s, 0, 0.08, 660, 660, 0.4f, Wave::Triangle, {0.004, 20});
    addTone(s, 0.07, 0.13, 990, 990, 0.4f, Wave::Triangle, {0.004, 20});
    return finish("PickupItem", std::move(s));
}

std::shared_ptr<engine::AudioClip> makeEating() {
    Samples s(toFrame(0.4));
    for (int bite = 0; bite < 3; ++bite) {
        const double at = bite * 0.13;
        addNoise(s, at, 0.09, 0.5f, {0.003, 30}, 0.35f, 11u + static_cast<std::uint32_t>(bite));
        addTone(s, at, 0.05, 140, 90, 0.3f, Wave::Sine, {0.002, 40});
    }
    return finish("Eating", std::move(s));
}

std::shared_ptr<engine::AudioClip> makeDrinking() {
    Samples s(toFrame(0.5));
    for (int gulp = 0; gulp < 3; ++gulp) {
        addTone(s, gulp * 0.17, 0.12, 500, 250, 0.45f, Wave::Sine, {0.01, 15});
    }
    return finish("Drinking", std::move(s));
}

std::shared_ptr<engine::AudioClip> makeSpinStep() {
    Samples s(toFrame(0.025));
    addNoise(s, 0, 0.02, 0.35f, {0.0005, 200}, 1.0f, 23);
    addTone(s, 0, 0.015, 2500, 2500, 0.2f, Wave::Sine, {0.0005, 150});
    return finish("SpinStep", std::move(s));
}

std::shared_ptr<engine::AudioClip> makeSpark() {
    Samples s(toFrame(0.7));
    constexpr std::array<double, 3> kChime = {1318.5, 1760.0, 2637.0};
    for (std::size_t i = 0; i < kChime.size(); ++i) {
        const double at = 0.05 * static_cast<double>(i);
        addTone(s, at, 0.7 - at, kChime[i], kChime[i], 0.25f, Wave::Sine, {0.003, 6});
    }
    addNoise(s, 0, 0.3, 0.08f, {0.002, 10}, 1.0f, 31);
    return finish("Spark", std::move(s));
}

// A swish: noise that swells and fades, darkening as the tool slows.
std::shared_ptr<engine::AudioClip> makeSwing() {
    Samples s(toFrame(0.22));
    addNoise(s, 0, 0.22, 0.6f, {0.03, 14}, 0.3f, 41);
    return finish("Swing", std::move(s));
}

// A chop: a dull knock with a woody crack on top.
std::shared_ptr<engine::AudioClip> makeChop() {
    Samples s(toFrame(0.25));
    addTone(s, 0, 0.2, 220, 130, 0.55f, Wave::Sine, {0.001, 28});
    addNoise(s, 0, 0.08, 0.45f, {0.0005, 60}, 0.5f, 43);
    addTone(s, 0.005, 0.06, 900, 600, 0.2f, Wave::Triangle, {0.0005, 70});
    return finish("Chop", std::move(s));
}

// Stone struck: a bright, hard click that rings a little.
std::shared_ptr<engine::AudioClip> makeStoneHit() {
    Samples s(toFrame(0.3));
    addNoise(s, 0, 0.04, 0.5f, {0.0003, 120}, 1.0f, 47);
    addTone(s, 0, 0.3, 1750, 1700, 0.22f, Wave::Sine, {0.0005, 22});
    addTone(s, 0, 0.2, 2630, 2600, 0.12f, Wave::Sine, {0.0005, 30});
    return finish("StoneHit", std::move(s));
}

// An animal struck: a dull, soft thud that drops in pitch, with a short muffled slap.
std::shared_ptr<engine::AudioClip> makeAnimalHit() {
    Samples s(toFrame(0.22));
    addTone(s, 0, 0.2, 150, 70, 0.6f, Wave::Sine, {0.001, 24});
    addNoise(s, 0, 0.05, 0.35f, {0.0005, 80}, 0.25f, 59);
    return finish("AnimalHit", std::move(s));
}

// A craft is done: two knocks of a hammer and a rising pair of notes.
std::shared_ptr<engine::AudioClip> makeCraft() {
    Samples s(toFrame(0.6));
    for (int knock = 0; knock < 2; ++knock) {
        addTone(s, knock * 0.12, 0.1, 320, 200, 0.45f, Wave::Sine, {0.001, 40});
        addNoise(s, knock * 0.12, 0.03, 0.25f, {0.0005, 150}, 0.8f,
                 53u + static_cast<std::uint32_t>(knock));
    }
    addTone(s, 0.26, 0.16, 784, 784, 0.3f, Wave::Triangle, {0.004, 12});
    addTone(s, 0.38, 0.22, 1175, 1175, 0.3f, Wave::Triangle, {0.004, 9});
    return finish("Craft", std::move(s));
}

// ---- Music ----

// Eight beats of melody over a bass line, as MIDI note numbers (0 rests); the clip is exactly
// eight beats long, so it loops in time.
struct MusicLoop {
    std::string_view name;
    double beatSeconds;
    std::array<int, 8> melody;
    std::array<int, 8> bass;
};

constexpr MusicLoop kIslandLoop = {
    "IslandLoop", 0.5, {72, 76, 79, 76, 74, 72, 69, 72}, {48, 48, 45, 45, 41, 41, 43, 43}};
constexpr MusicLoop kTideLoop = {
    "TideLoop", 0.6, {69, 72, 76, 74, 72, 0, 67, 69}, {45, 45, 41, 41, 43, 43, 40, 40}};

double noteHertz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::shared_ptr<engine::AudioClip> makeMusic(const MusicLoop& loop) {
    Samples s(toFrame(loop.beatSeconds * 8));
    for (std::size_t beat = 0; beat < 8; ++beat) {
        const double at = loop.beatSeconds * static_cast<double>(beat);
        if (const int note = loop.melody[beat]) {
            addTone(s, at, loop.beatSeconds, noteHertz(note), noteHertz(note), 0.3f, Wave::Triangle,
                    {0.01, 3});
        }
        if (const int note = loop.bass[beat]) {
            addTone(s, at, loop.beatSeconds, noteHertz(note), noteHertz(note), 0.25f, Wave::Sine,
                    {0.02, 1.5});
        }
    }
    return finish(std::string(loop.name), std::move(s));
}

std::shared_ptr<engine::AudioClip> makeIslandMusic() {
    return makeMusic(kIslandLoop);
}
std::shared_ptr<engine::AudioClip> makeTideMusic() {
    return makeMusic(kTideLoop);
}

// ---- The sound table ----

struct SynthClip {
    std::string_view path;
    engine::SharedAudioClip SoundManager::*field;
    std::shared_ptr<engine::AudioClip> (*make)();
};

constexpr std::array<SynthClip, 13> kSynthClips = {{
    {"Sounds/IslandLoop", &SoundManager::first_gameplay_sound, makeIslandMusic},
    {"Sounds/TideLoop", &SoundManager::second_gameplay_sound, makeTideMusic},
    {"Sounds/ButtonClick", &SoundManager::button_sound_clip, makeClick},
    {"Sounds/PickupItem", &SoundManager::PickupItemSound, makePickup},
    {"Sounds/SpinStep", &SoundManager::Spinerroataion, makeSpinStep},
    {"Sounds/Spark", &SoundManager::SparkSound, makeSpark},
    {"Sounds/Eating", &SoundManager::EatingSound, makeEating},
    {"Sounds/Drinking", &SoundManager::DrinkingSound, makeDrinking},
    {"Sounds/Swing", &SoundManager::SwingSound, makeSwing},
    {"Sounds/Chop", &SoundManager::ChopSound, makeChop},
    {"Sounds/StoneHit", &SoundManager::StoneHitSound, makeStoneHit},
    {"Sounds/Craft", &SoundManager::CraftSound, makeCraft},
    {"Sounds/AnimalHit", &SoundManager::AnimalHitSound, makeAnimalHit},
}};

}  // namespace

void registerSynthClips(engine::Resources& resources) {
    for (const SynthClip& clip : kSynthClips) {
        resources.addData<engine::AudioClip>(std::string(clip.path), clip.make);
    }
}

void assignSynthClips(SoundManager& manager, engine::Resources& resources) {
    for (const SynthClip& clip : kSynthClips) {
        manager.*clip.field = resources.loadData<engine::AudioClip>(clip.path);
    }
}
