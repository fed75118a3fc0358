/*
 * Plays the mixer's sound through Web Audio by way of a queue of chunks on the page. The
 * constructor opens the page's end, gives the mixer the browser's sample rate and hooks refill
 * into the Input phase. Each refill tops the queue up to kQueuedSeconds, and the audio callback
 * drains it. While the context is not running, refill only advances the mixer.
 */
#include "platform/web/WebAudioOutput.h"

#include <emscripten.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace {

// JavaScript, kept as written.
// clang-format off
// The page's end: chunks of interleaved samples queued by the game, played by a script
// processor that takes them in order and plays silence when it runs dry. Returns the sample rate,
// or 0 when the browser has no Web Audio.
EM_JS(int, web_audio_open, (int channels), {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext)
        return 0;
    try {
        const context = new AudioContext();
        // Asks for 2048 frames at a time with no input, about 43 ms at 48000 Hz.
        const node = context.createScriptProcessor(2048, 0, channels);
        // `offset` counts samples within the first chunk; `queued` counts frames over all chunks.
        const audio = {context : context, node : node, chunks : [], offset : 0, queued : 0};
        node.onaudioprocess = function(event) {
            const out = event.outputBuffer;
            const frames = out.length;
            const lanes = [];
            for (let c = 0; c < channels; ++c)
                lanes.push(out.getChannelData(c));
            for (let f = 0; f < frames; ++f) {
                const chunk = audio.chunks[0];
                if (!chunk) {
                    // Silence leaves `queued` alone, so it cannot fall below zero.
                    for (let c = 0; c < channels; ++c)
                        lanes[c][f] = 0;
                    continue;
                }
                for (let c = 0; c < channels; ++c)
                    lanes[c][f] = chunk[audio.offset + c];
                // A stereo chunk of 100 frames holds 200 samples: the offset rises by 2 a frame
                // and the chunk is dropped at 200, when `queued` has fallen by 100.
                audio.offset += channels;
                audio.queued -= 1;
                if (audio.offset >= chunk.length) {
                    audio.chunks.shift();
                    audio.offset = 0;
                }
            }
        };
        node.connect(context.destination);
        // Set last, so a failed open leaves it unset and web_audio_running answers 0.
        Module.tidewildAudio = audio;
        return context.sampleRate;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, web_audio_running, (), {
    const audio = Module.tidewildAudio;
    return audio && audio.context.state === "running" ? 1 : 0;
});

// Has no check of its own: refill calls it only after web_audio_running has found the audio.
EM_JS(int, web_audio_queued_frames, (), { return Module.tidewildAudio.queued; });

// The shift turns a byte address into an index of 4-byte floats. slice copies the samples, so the
// caller can reuse its buffer.
EM_JS(void, web_audio_push, (const float* samples, int frames, int channels), {
    const audio = Module.tidewildAudio;
    audio.chunks.push(HEAPF32.slice(samples >> 2, (samples >> 2) + frames * channels));
    audio.queued += frames;
});

EM_JS(void, web_audio_resume, (), {
    const audio = Module.tidewildAudio;
    if (audio && audio.context.state !== "running")
        audio.context.resume();
});
// clang-format on

}  // namespace

namespace platform {

WebAudioOutput::WebAudioOutput(engine::Engine& engine) : feed_(std::make_shared<Feed>()) {
    engine::Mixer& mixer = engine::Mixer::of(engine);
    const int rate = web_audio_open(static_cast<int>(mixer.outputFormat().channels));
    if (rate <= 0)
        engine.log().warning("AUDIO", "no Web Audio in this browser, playing silently");
    else
        mixer.setOutputFormat({static_cast<std::uint32_t>(rate), mixer.outputFormat().channels});
    // The hook holds the feed weakly: once this output is gone, lock fails and the hook does
    // nothing.
    engine.addPhaseHook(engine::FramePhase::Input, [&engine, feed = std::weak_ptr<Feed>(feed_)] {
        if (auto open = feed.lock())
            open->refill(engine);
    });
}

void WebAudioOutput::resumeOnGesture() {
    web_audio_resume();
}

void WebAudioOutput::Feed::refill(engine::Engine& engine) {
    engine::Mixer& mixer = engine::Mixer::of(engine);
    if (!web_audio_running()) {
        mixer.advance(engine.time().unscaledDeltaTime());
        return;
    }
    const engine::AudioFormat& format = mixer.outputFormat();
    const auto target = static_cast<int>(kQueuedSeconds * format.sampleRate);
    const int queued = web_audio_queued_frames();
    if (queued >= target)
        return;
    // With a target of 4800 frames and 3000 queued, 1800 are mixed, which is 3600 floats in
    // stereo.
    const auto frames = static_cast<std::size_t>(target - queued);
    buffer.resize(frames * format.channels);
    mixer.mix(buffer.data(), frames);
    web_audio_push(buffer.data(), static_cast<int>(frames), static_cast<int>(format.channels));
}

}  // namespace platform
