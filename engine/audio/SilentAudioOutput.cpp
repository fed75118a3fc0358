#include "engine/audio/SilentAudioOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine {

void attachSilentAudioOutput(Engine& engine) {
    // Input phase: a sound started in a frame is first moved on in the next one, as a device
    // would start playing it at its next buffer.
    engine.addPhaseHook(FramePhase::Input, [&engine] {
        Mixer::of(engine).advance(engine.time().unscaledDeltaTime());
    });
}

}  // namespace engine
