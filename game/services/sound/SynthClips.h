#pragma once

namespace engine {
class Resources;
}
class SoundManager;

// The game's sounds are our own, made in code from tones, envelopes and noise: a click, a pick-up,
// eating, drinking, a spin step, a spark, a swing, a chop, a stone struck, a craft done and two
// short music loops. Each is a data asset under
// "Sounds/", made the first time it is loaded and shared for the rest of the run, so a scene that
// builds a sound manager pays for synthesis once per run at most.
void registerSynthClips(engine::Resources& resources);

// Fills the manager's clip fields from those assets (registerSynthClips must have run).
void assignSynthClips(SoundManager& manager, engine::Resources& resources);
