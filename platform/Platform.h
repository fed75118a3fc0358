#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"

namespace platform {

// What each way of running the game supplies: input, the clock, presenting a frame, and where
// the settings store lives. The game never knows which platform runs it.
class Platform {
public:
    virtual ~Platform() = default;

    // Hands this frame's input to the engine; false once the run should end.
    virtual bool pollEvents(engine::Engine& engine) = 0;
    // Real seconds the coming frame stands for.
    virtual double frameSeconds() = 0;
    // Shows the frame just rendered.
    virtual void present(engine::Engine& engine) = 0;
    // Called when the run ends or the game goes to the background: a moment to save.
    virtual void onSuspend(engine::Engine& engine) { engine.prefs().saveDurably(); }
};

// The settings database inside the data folder.
inline std::filesystem::path prefsDatabasePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "prefs.sqlite";
}

// One turn of the main loop: input, a frame, the picture. False once the platform or the game has
// ended the run; the last save is then made.
inline bool runOneFrame(engine::Engine& engine, Platform& platform) {
    if (!platform.pollEvents(engine)) {
        platform.onSuspend(engine);
        return false;
    }
    engine.frame(platform.frameSeconds());
    platform.present(engine);
    return true;
}

// The main loop of platforms that own their loop (the desktop): frames until the run ends. The
// browser calls runOneFrame from its own animation frames instead.
inline void runFrames(engine::Engine& engine, Platform& platform) {
    while (runOneFrame(engine, platform)) {
    }
}

}  // namespace platform
