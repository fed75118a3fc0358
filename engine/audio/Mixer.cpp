/*
 * Sums the sources on its list into one output buffer, or moves them on silently. Sources join and
 * leave through add() and remove() as they are enabled and disabled. The list holds Refs, so an
 * entry whose source is gone reads as null and is skipped until add() or remove() sweeps it out.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

Mixer& Mixer::of(Engine& engine) {
    Scene& kept = engine.persistentScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) {
        Object* root = kept.root(i);
        if (Mixer* mixer = root->get<Mixer>(); mixer && mixer->alive())
            return *mixer;
    }
    return kept.createObject(kObjectName).add<Mixer>();
}

void Mixer::setOutputFormat(AudioFormat format) {
    if (format.sampleRate == 0 || format.channels == 0) {
        engine().log().error("AUDIO", "output format refused: it needs a rate and a channel");
        return;
    }
    format_ = format;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * format_.channels, 0.0f);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        if (AudioSource* source = sources_[i].get())
            source->mixInto(out, frames, format_);
    }
    // Clamped once after the sum, so the order of sources does not matter: 0.7 + 0.7 - 0.5 gives
    // 0.9, not 0.5.
    std::for_each(out, out + frames * format_.channels,
                  [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

void Mixer::advance(double seconds) {
    // Written as a negation so that NaN returns here too.
    if (!(seconds > 0))
        return;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        if (AudioSource* source = sources_[i].get())
            source->advance(seconds);
    }
}

void Mixer::add(AudioSource& source) {
    std::erase_if(sources_, [](const auto& s) { return !s; });
    // onCreate() can list a source whose own onEnable() then adds it again; listed twice, it would
    // be moved on twice per mix.
    if (std::none_of(sources_.begin(), sources_.end(),
                     [&](const auto& s) { return s.get() == &source; })) {
        sources_.emplace_back(source);
    }
}

void Mixer::remove(const AudioSource& source) {
    std::erase_if(sources_, [&](const auto& s) { return !s || s.get() == &source; });
}

void Mixer::onCreate() {
    for (AudioSource* source : engine().findAllOfType<AudioSource>()) {
        if (source->isActiveAndEnabled())
            add(*source);
    }
}

}  // namespace engine
