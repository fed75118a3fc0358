/*
 * Holds interleaved audio as floats or 16-bit integers and reads either one back as float. Both
 * constructors count whole frames up front, and length and sample access rely on that count.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// A rate or channel count of 0 gives no frames, which also avoids dividing by zero. Seven stereo
// samples make 3 frames, and the last sample is left out.
std::size_t wholeFrames(std::size_t samples, std::uint32_t sampleRate, std::uint16_t channels) {
    return sampleRate == 0 || channels == 0 ? 0 : samples / channels;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::uint32_t sampleRate, std::uint16_t channels,
                     std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels) {
    // NaN is replaced first, since clamp would let it through.
    for (float& s : samples)
        s = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    // Counted before the move empties the vector.
    frames_ = wholeFrames(samples.size(), sampleRate, channels);
    samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, std::uint32_t sampleRate, std::uint16_t channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(wholeFrames(samples.size(), sampleRate, channels)),
      samples_(std::move(samples)) {}

double AudioClip::lengthSeconds() const {
    // Zero frames also covers a rate of 0.
    return frames_ == 0 ? 0.0 : static_cast<double>(frames_) / sampleRate_;
}

float AudioClip::sample(std::size_t frame, std::uint16_t channel) const {
    assert(frame < frames_ && channel < channels_);
    // Stereo frame 5, channel 1 is sample 11.
    const std::size_t at = frame * channels_ + channel;
    if (const auto* floats = std::get_if<std::vector<float>>(&samples_))
        return (*floats)[at];
    // Maps -32768 to exactly -1, and 32767 to just under 1.
    return static_cast<float>(std::get<std::vector<std::int16_t>>(samples_)[at]) / 32768.0f;
}

}  // namespace engine
