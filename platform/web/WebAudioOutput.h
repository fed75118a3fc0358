#pragma once

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// The engine's mixer played through Web Audio. Browsers keep sound off until the player first
// touches, clicks or presses a key, so the audio context starts suspended and resumeOnGesture()
// is called from those events. Each frame the mixer tops the page's queue up to kQueuedSeconds;
// while the context is suspended the sources move on silently by the frame's real time.
class WebAudioOutput {
public:
    explicit WebAudioOutput(engine::Engine& engine);

    static void resumeOnGesture();

    // Enough to ride over a slow frame on a phone.
    static constexpr double kQueuedSeconds = 0.12;

private:
    struct Feed {
        std::vector<float> buffer;
        void refill(engine::Engine& engine);
    };

    std::shared_ptr<Feed> feed_;
};

}  // namespace platform
