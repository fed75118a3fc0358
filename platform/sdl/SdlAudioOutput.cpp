/*
 * Plays the mixer through SDL's audio queue. The constructor opens the device, tells the mixer the
 * format it got and hooks Device::refill() into the engine's Input phase, which then tops the
 * queue up frame by frame. If no device opens, device_ stays empty and the silent output is
 * attached instead.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Engine.h"

namespace platform {

SdlAudioOutput::SdlAudioOutput(engine::Engine& engine) {
    engine::Mixer& mixer = engine::Mixer::of(engine);
    const engine::AudioFormat wanted = mixer.outputFormat();
    // Zeroed, so the callback stays null; SDL_QueueAudio() works only on a device opened without
    // one.
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(wanted.sampleRate);
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(wanted.channels);
    want.samples = 1024;
    SDL_AudioSpec got{};
    SDL_AudioDeviceID id = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        id =
            SDL_OpenAudioDevice(nullptr, 0, &want, &got,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        engine.log().warning("AUDIO",
                             std::string("no sound device, playing silently: ") + SDL_GetError());
        engine::attachSilentAudioOutput(engine);
        return;
    }
    // SDL may settle on another rate or channel count, and the mixer follows it. The sample format
    // may not change, so the queue still takes floats.
    mixer.setOutputFormat(
        {static_cast<std::uint32_t>(got.freq), static_cast<std::uint16_t>(got.channels)});
    device_ = std::make_shared<Device>();
    device_->id = id;
    engine.addPhaseHook(engine::FramePhase::Input,
                        [&engine, device = std::weak_ptr<Device>(device_)] {
                            if (auto open = device.lock())
                                open->refill(engine);
                        });
    // SDL opens devices paused.
    SDL_PauseAudioDevice(id, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_)
        SDL_CloseAudioDevice(device_->id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Device::refill(engine::Engine& engine) {
    engine::Mixer& mixer = engine::Mixer::of(engine);
    const engine::AudioFormat& format = mixer.outputFormat();
    const std::size_t frameBytes = sizeof(float) * format.channels;
    // At 48000 Hz in stereo a frame is 8 bytes and the target 2400 frames; with 6400 bytes queued,
    // which is 800 frames, 1600 more are mixed.
    const auto target = static_cast<std::size_t>(kQueuedSeconds * format.sampleRate);
    const std::size_t queued = SDL_GetQueuedAudioSize(id) / frameBytes;
    if (queued >= target)
        return;
    const std::size_t frames = target - queued;
    buffer.resize(frames * format.channels);
    mixer.mix(buffer.data(), frames);
    SDL_QueueAudio(id, buffer.data(), static_cast<Uint32>(frames * frameBytes));
}

}  // namespace platform
