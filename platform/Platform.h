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
    virtual void onSuspend(engine::Engine& engine) { engine.prefs().save(); }
};

// The settings database inside the data folder.
inline std::filesystem::path prefsDatabasePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "prefs.sqlite";
}

// The main loop shared by every platform: frames until the platform or the game ends the run,
// then one last save.
inline void runFrames(engine::Engine& engine, Platform& platform) {
    while (platform.pollEvents(engine)) {
        engine.frame(platform.frameSeconds());
        platform.present(engine);
    }
    platform.onSuspend(engine);
}

}  // namespace platform
