#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Mixer;

// Plays sounds from a scene object: one clip that play() starts and stop() ends (music), and
// any number of one-shots fired over it that play to their end on their own (effects). The
// source plays only while its object is active and it is enabled: disabling it silences both,
// and play() and playOneShot() are ignored until it is enabled again.
class AudioSource : public Component {
public:
    // The oldest one-shot is dropped past this many, so a burst of effects stays cheap.
    static constexpr std::size_t kMaxOneShots = 16;

    // A different clip ends what the source plays; the new one starts with play().
    void setClip(SharedAudioClip clip);
    const SharedAudioClip& clip() const { return clip_; }

    // Starts the clip from its beginning, also when it is already playing.
    void play();
    // Ends the clip; one-shots already fired play out.
    void stop();
    bool isPlaying() const { return playing_.has_value(); }
    // How far into the clip playback is, in seconds (0 when stopped).
    double playbackSeconds() const;

    // Plays a clip once over whatever plays, at the source's volume times the scale.
    void playOneShot(SharedAudioClip clip, float volumeScale = 1.0f);
    std::size_t oneShotCount() const { return oneShots_.size(); }

    // 0..1; scales the clip, and the one-shots unless they have a volume of their own.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // 0..1, or none to follow volume(): effects loud or soft apart from the music.
    std::optional<float> oneShotVolume() const { return oneShotVolume_; }
    void setOneShotVolume(std::optional<float> volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // Called by the mixer: add this source's sound into `out`, or move it on without sound.
    void mixInto(float* out, std::size_t frames, const AudioFormat& format);
    void advance(double seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Runs `step` on the clip and every one-shot, dropping those that have ended.
    template <class Step>
    void stepVoices(Step step);

    SharedAudioClip clip_;
    std::optional<AudioVoice> playing_;
    std::vector<AudioVoice> oneShots_;
    float volume_ = 1.0f;
    std::optional<float> oneShotVolume_;
    bool loop_ = false;
    Ref<Mixer> mixer_;
};

}  // namespace engine
