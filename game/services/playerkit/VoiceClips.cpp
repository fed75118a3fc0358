#include "game/services/playerkit/VoiceClips.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 22050;
constexpr double kTau = 6.283185307179586;

// A voiced sound: a glide from one pitch to another with a few harmonics, a quick rise and a
// fall to silence at the end, so it starts and stops without a click.
engine::SharedAudioClip voiced(std::string name, double seconds, double fromHz, double toHz) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(frames);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(frames);
        phase += (fromHz + (toHz - fromHz) * t) / kRate;
        const double tone = std::sin(kTau * phase) + 0.5 * std::sin(2 * kTau * phase) +
                            0.25 * std::sin(3 * kTau * phase);
        const double envelope = std::min(1.0, t * 20.0) * (1.0 - t);
        samples[i] = static_cast<float>(0.35 * tone * envelope);
    }
    return std::make_shared<engine::AudioClip>(std::move(name), kRate, 1, std::move(samples));
}

}  // namespace

VoiceClips makeVoiceClips(bool female) {
    const double pitch = female ? 2.0 : 1.0;
    const std::string voice = female ? "Female" : "Male";
    return {voiced("Voice/" + voice + "Death", 0.9, 220 * pitch, 110 * pitch),
            voiced("Voice/" + voice + "Jump", 0.25, 150 * pitch, 180 * pitch)};
}
