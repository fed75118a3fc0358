/*
 * Holds a source's clip and its one-shots as voices that the mixer pulls sound from. play() and
 * playOneShot() set voices up at position 0; they move on when the mixer calls mixInto() or
 * advance(), which both go through stepVoices(). onEnable() puts the source on the mixer's list,
 * and onDisable() drops its voices and takes it off again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

constexpr const char* kModule = "AUDIO";

}  // namespace

void AudioSource::setClip(SharedAudioClip clip) {
    // Clips compare by pointer: the same clip set again plays on, while an equal copy counts as a
    // different one.
    if (clip != clip_)
        playing_.reset();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        engine().log().debug(kModule, "'" + object().name() + "' is not enabled; play ignored");
        return;
    }
    if (!clip_) {
        engine().log().warning(kModule, "'" + object().name() + "' has no clip to play");
        return;
    }
    playing_ = AudioVoice{clip_, 0.0, 1.0f, loop_};
}

void AudioSource::stop() {
    playing_.reset();
}

double AudioSource::playbackSeconds() const {
    // A rate of 0 would divide by zero. Position counts clip frames, so frame 22050 at 44100 a
    // second reads as 0.5.
    if (!playing_ || playing_->clip->sampleRate() == 0)
        return 0.0;
    return playing_->position / playing_->clip->sampleRate();
}

void AudioSource::playOneShot(SharedAudioClip clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        engine().log().debug(kModule, "'" + object().name() + "' is not enabled; one-shot ignored");
        return;
    }
    if (!clip) {
        engine().log().warning(kModule, "'" + object().name() + "' was given no one-shot clip");
        return;
    }
    // New shots go to the back, so the front one is the oldest.
    if (oneShots_.size() >= kMaxOneShots)
        oneShots_.erase(oneShots_.begin());
    // NaN needs its own test, as std::max(NaN, 0.0f) returns NaN. Scales above 1 are kept.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    oneShots_.push_back(AudioVoice{std::move(clip), 0.0, scale, false});
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setOneShotVolume(std::optional<float> volume) {
    if (volume)
        volume = std::isnan(*volume) ? 0.0f : std::clamp(*volume, 0.0f, 1.0f);
    oneShotVolume_ = volume;
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    // The voice took its own copy of the flag in play(), so a running clip must be told too.
    if (playing_)
        playing_->loop = loop;
}

template <class Step>
void AudioSource::stepVoices(Step step) {
    if (playing_ && !step(*playing_))
        playing_.reset();
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !step(v); });
}

void AudioSource::mixInto(float* out, std::size_t frames, const AudioFormat& format) {
    const float shots = oneShotVolume_.value_or(volume_);
    stepVoices([&](AudioVoice& v) {
        // The address tells the clip from the one-shots. With a one-shot volume of 0.8, a shot of
        // gain 0.5 is mixed at 0.4.
        const float volume = &v == (playing_ ? &*playing_ : nullptr) ? volume_ : shots;
        return mixVoice(v, volume * v.gain, out, frames, format);
    });
}

void AudioSource::advance(double seconds) {
    stepVoices([&](AudioVoice& v) { return advanceVoice(v, seconds); });
}

void AudioSource::onEnable() {
    Mixer& mixer = Mixer::of(engine());
    mixer.add(*this);
    mixer_ = mixer;
}

void AudioSource::onDisable() {
    playing_.reset();
    oneShots_.clear();
    if (Mixer* mixer = mixer_.get())
        mixer->remove(*this);
    mixer_.reset();
}

}  // namespace engine
