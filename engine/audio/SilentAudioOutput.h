#pragma once

namespace engine {

class Engine;

// The audio output of runs without a sound device (headless runs, tests): at the start of every
// frame the mixer moves every source on by that frame's real time, so sounds end when they would
// have been heard to the end, whatever the game's time scale. Attach once per engine.
void attachSilentAudioOutput(Engine& engine);

}  // namespace engine
