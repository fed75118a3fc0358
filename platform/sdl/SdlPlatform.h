#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlInput.h"
#include "platform/shared/Autosave.h"
#include "render/Renderer.h"
#include "render/StillFrame.h"

namespace platform {

// The desktop: a resizable window the game's canvases stretch over, drawn with OpenGL ES 2; mouse
// (left primary, right secondary), keyboard and touch as the engine's input; the mixer on the
// sound device; addresses in the system browser; reminders through the desktop's notifications;
// frames paced to the game's target frame rate. A still menu is not drawn again until something
// on it changes, an event arrives or a second has passed, so it costs little. Settings are saved
// every few seconds while they change, when the window loses focus or is minimised, and at the end.
class SdlPlatform : public Platform {
public:
    // The window opens at the canvases' own size.
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;
    // A frame after a stall (a dragged window, a breakpoint) counts as at most this much, so
    // the game does not leap.
    static constexpr double kLongestFrameSeconds = 1.0 / 3.0;

    // Null when no window can be opened here; `error` then says why. Installs the desktop's
    // services into the engine; the engine must outlive the platform's last frame.
    static std::unique_ptr<SdlPlatform> open(engine::Engine& engine, std::string& error);
    ~SdlPlatform() override;

    bool pollEvents(engine::Engine& engine) override;
    double frameSeconds() override;
    void present(engine::Engine& engine) override;

private:
    using Clock = std::chrono::steady_clock;

    SdlPlatform(engine::Engine& engine, std::unique_ptr<GlWindow> window);
    void handleWindowEvent(engine::Engine& engine, const SDL_WindowEvent& event);
    ScreenMapping screenMapping(engine::Engine& engine) const;
    // The autosave, reminders that fell due, and whether the network is there.
    void checkEverySecond(engine::Engine& engine);
    void waitForFrameSlot(int targetFrameRate);

    std::unique_ptr<GlWindow> window_;
    render::Renderer renderer_;
    render::StillFrame still_;
    Clock::time_point lastDrawn_;
    SdlAudioOutput audio_;
    SdlInput input_;
    Clock::time_point lastFrame_;
    Clock::time_point frameStart_;
    Clock::time_point nextCheck_;
    Autosave autosave_;
};

}  // namespace platform
