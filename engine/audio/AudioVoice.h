#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// What the platform's output takes: interleaved float frames at this rate and width.
struct AudioFormat {
    std::uint32_t sampleRate = 48000;
    std::uint16_t channels = 2;
};

// One clip being played: where it is (in clip frames, between samples when the rates differ),
// how loud, and whether it wraps at its end.
struct AudioVoice {
    SharedAudioClip clip;
    double position = 0;
    float gain = 1;
    bool loop = false;
};

// Adds `frames` output frames of the voice, scaled by `gain`, into `out` and moves the voice on.
// The clip is resampled linearly to the output rate; a mono clip feeds every output channel and a
// mono output gets the average of the clip's channels. False once a non-looping voice has ended.
bool mixVoice(AudioVoice& voice, float gain, float* out, std::size_t frames,
              const AudioFormat& format);

// Moves the voice on by this much playing time without producing sound; false once it has ended.
bool advanceVoice(AudioVoice& voice, double seconds);

}  // namespace engine
