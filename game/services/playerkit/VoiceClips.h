#pragma once

#include "engine/audio/AudioClip.h"

// The two sounds the player's voice makes. The kit makes its own from a few harmonics so a scene
// needs no sound files; a scene may set recorded ones in their place.
struct VoiceClips {
    engine::SharedAudioClip death;
    engine::SharedAudioClip jump;
};

// A short cry falling in pitch (death) and a short grunt (jump), pitched for a woman's or a
// man's voice.
VoiceClips makeVoiceClips(bool female);
