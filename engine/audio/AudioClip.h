#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One sound as PCM: interleaved frames of `channels` samples at `sampleRate` frames a second, kept
// in the format it came in (float in -1..1, or 16-bit integers) and read back as float. Clips never
// change once made, so sources and sound tables share them (SharedAudioClip).
class AudioClip {
public:
    // Float samples outside -1..1 are clamped and NaNs silenced, so one bad clip cannot poison
    // the mix. A clip with no channels or a rate of 0 has no frames: it plays as silence.
    AudioClip(std::string name, std::uint32_t sampleRate, std::uint16_t channels,
              std::vector<float> samples);
    AudioClip(std::string name, std::uint32_t sampleRate, std::uint16_t channels,
              std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    std::uint32_t sampleRate() const { return sampleRate_; }
    std::uint16_t channels() const { return channels_; }
    // Whole frames only: a trailing partial frame is not played.
    std::size_t frameCount() const { return frames_; }
    double lengthSeconds() const;

    // The sample of one channel in one frame, in -1..1; both must be in range.
    float sample(std::size_t frame, std::uint16_t channel) const;

private:
    std::string name_;
    std::uint32_t sampleRate_;
    std::uint16_t channels_;
    std::size_t frames_ = 0;
    std::variant<std::vector<float>, std::vector<std::int16_t>> samples_;
};

using SharedAudioClip = std::shared_ptr<const AudioClip>;

}  // namespace engine
