#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Engine;

// Mixes every playing source of one engine into the PCM the platform plays. It lives on an object
// of its own among the objects kept across scenes, made on first use, so each engine has exactly
// one and nothing global is needed. Main thread only: the platform asks for PCM between frames.
class Mixer : public Component {
public:
    static constexpr const char* kObjectName = "AudioMixer";

    // The engine's mixer, made when it has none.
    static Mixer& of(Engine& engine);

    // A rate of 0 or no channels is refused and logged.
    void setOutputFormat(AudioFormat format);
    const AudioFormat& outputFormat() const { return format_; }

    // Writes `frames` interleaved frames in the output format into `out` (overwriting it) and
    // moves every source on by that much; the sum is clipped to -1..1.
    void mix(float* out, std::size_t frames);
    // Moves every source on by this much time without sound (no sound device).
    void advance(double seconds);

private:
    friend class AudioSource;

    void add(AudioSource& source);
    void remove(const AudioSource& source);
    // Takes in the sources that were enabled before this mixer existed.
    void onCreate() override;

    AudioFormat format_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
