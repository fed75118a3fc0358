#pragma once

#include <SDL2/SDL_audio.h>

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// The engine's mixer played on the default sound device. The mixer runs on the main thread only,
// so the device is fed from the frame: at the start of each one (the engine's Input phase) the
// mixer fills the device's queue back up to some three frames of sound. Once this is gone the
// engine's frames feed nothing. Without a sound device the sources still move on, silently.
class SdlAudioOutput {
public:
    explicit SdlAudioOutput(engine::Engine& engine);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Seconds of sound kept queued ahead: enough to ride over one slow frame.
    static constexpr double kQueuedSeconds = 0.05;

private:
    // What the engine's frame hook reaches, through a weak handle.
    struct Device {
        SDL_AudioDeviceID id = 0;
        std::vector<float> buffer;

        void refill(engine::Engine& engine);
    };

    std::shared_ptr<Device> device_;
};

}  // namespace platform
