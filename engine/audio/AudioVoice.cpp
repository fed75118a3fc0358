/*
 * Turns a voice into output samples, or just moves it on in time. mixVoice() and advanceVoice()
 * both refuse a voice without frames and then leave the position to moveOn(), which wraps or ends
 * it; false tells the caller to drop the voice.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Moves the voice on by a number of clip frames; false when a non-looping voice runs off its end.
bool moveOn(AudioVoice& voice, double clipFrames) {
    const auto length = static_cast<double>(voice.clip->frameCount());
    voice.position += clipFrames;
    if (voice.position < length)
        return true;
    if (!voice.loop)
        return false;
    // One step can span several lengths, so a single subtraction would not do: with 100 frames,
    // position 250 becomes 50.
    voice.position = std::fmod(voice.position, length);
    return true;
}

float channelSample(const AudioClip& clip, std::size_t frame, std::uint16_t outChannel,
                    std::uint16_t outChannels) {
    const std::uint16_t clipChannels = clip.channels();
    if (outChannels == 1 && clipChannels > 1) {
        float sum = 0;
        for (std::uint16_t c = 0; c < clipChannels; ++c)
            sum += clip.sample(frame, c);
        return sum / clipChannels;
    }
    // Output channels beyond the clip's last repeat it: a stereo clip on four outputs plays as 0,
    // 1, 1, 1.
    return clip.sample(frame, std::min<std::uint16_t>(outChannel, clipChannels - 1));
}

// Keeps a length of 0 away from fmod, and clips without channels, which have no frames, away from
// channelSample().
bool playable(const AudioVoice& voice) {
    return voice.clip && voice.clip->frameCount() > 0;
}

}  // namespace

bool mixVoice(AudioVoice& voice, float gain, float* out, std::size_t frames,
              const AudioFormat& format) {
    if (!playable(voice) || format.sampleRate == 0)
        return false;
    const AudioClip& clip = *voice.clip;
    const std::size_t clipFrames = clip.frameCount();
    // Clip frames per output frame: a 24000 clip on a 48000 output steps by 0.5, so every second
    // output frame is blended halfway between two clip frames.
    const double step = static_cast<double>(clip.sampleRate()) / format.sampleRate;
    for (std::size_t f = 0; f < frames; ++f) {
        const auto at = static_cast<std::size_t>(voice.position);
        const auto blend = static_cast<float>(voice.position - static_cast<double>(at));
        // Past the last frame a loop blends into its first; a one-off holds its last.
        const std::size_t next = at + 1 < clipFrames ? at + 1 : (voice.loop ? 0 : at);
        float* frameOut = out + f * format.channels;
        for (std::uint16_t c = 0; c < format.channels; ++c) {
            const float a = channelSample(clip, at, c, format.channels);
            const float b = channelSample(clip, next, c, format.channels);
            frameOut[c] += gain * (a + (b - a) * blend);
        }
        if (!moveOn(voice, step))
            return false;
    }
    return true;
}

bool advanceVoice(AudioVoice& voice, double seconds) {
    if (!playable(voice))
        return false;
    return moveOn(voice, seconds * voice.clip->sampleRate());
}

}  // namespace engine
