#include "platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/notifications/Notifications.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenScale.h"
#include "platform/sdl/DetachedProcess.h"
#include "platform/sdl/NetworkCheck.h"
#include "platform/shared/PendingNotifications.h"

namespace platform {

namespace {

constexpr auto kCheckInterval = std::chrono::seconds(1);
// How long a still menu goes undrawn at most.
constexpr auto kStillRedraw = std::chrono::seconds(1);

// SDL falls back to drivers that show nothing when there is no display; a window there is
// nobody's, unless SDL_VIDEODRIVER asked for that driver by name.
bool showsOnScreen() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

// The freedesktop notification service, through its command-line client.
bool showWithNotifySend(const std::string& title, const std::string& text) {
    constexpr const char* kNotifier = "notify-send";
    return programOnPath(kNotifier) &&
           startDetached({kNotifier, "--app-name=Tidewild", title, text});
}

void installDesktopServices(engine::Engine& engine) {
    engine::AppServices& app = engine.app();
    std::error_code ec;
    std::filesystem::create_directories(app.dataFolder(), ec);
    if (ec)
        engine.log().error("PLATFORM", "cannot make the data folder " + app.dataFolder().string() +
                                           ": " + ec.message());
    engine::Log& log = engine.log();
    app.setAddressOpener([&log](const std::string& address) {
        if (startDetached({"xdg-open", address}))
            return true;
        log.error("PLATFORM", "cannot open \"" + address + "\": xdg-open did not start");
        return false;
    });
    engine::Notifications::install(
        engine,
        std::make_unique<PendingNotifications>(
            app.dataFolder() / PendingNotifications::kPendingFileName, showWithNotifySend, log));
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::open(engine::Engine& engine, std::string& error) {
    // Touches are passed on as touches; SDL's mouse made up from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    auto window = GlWindow::open("Tidewild", kWindowWidth, kWindowHeight,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
    if (!window)
        return nullptr;
    if (!showsOnScreen()) {
        error = std::string("no display: SDL fell back to its \"") + SDL_GetCurrentVideoDriver() +
                "\" video driver";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window(), kWindowWidth / 4, kWindowHeight / 4);
    // The frame rate is paced here, to the game's own target.
    SDL_GL_SetSwapInterval(0);
    installDesktopServices(engine);
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(engine, std::move(window)));
}

SdlPlatform::SdlPlatform(engine::Engine& engine, std::unique_ptr<GlWindow> window)
    : window_(std::move(window)),
      audio_(engine),
      lastFrame_(Clock::now()),
      frameStart_(lastFrame_),
      nextCheck_(lastFrame_) {}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::pollEvents(engine::Engine& engine) {
    engine::EventSystem* events = engine::EventSystem::find(engine);
    int width = 1, height = 1;
    window_->windowSize(width, height);
    const float points = window_->pointsPerWindowUnit();
    int pixelsWide = 1, pixelsHigh = 1;
    window_->drawableSize(pixelsWide, pixelsHigh);
    engine::fitCanvasesToScreen(engine, {width * points, height * points},
                                static_cast<float>(pixelsWide) / (width * points));
    const ScreenMapping mapping = screenMapping(engine);
    // A desktop has a keyboard: key changes need not wait for a first key.
    if (events)
        events->input().reportKeyboard();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Whatever came (input, the window uncovered or resized) is shown by a fresh frame.
        still_.forget();
        if (event.type == SDL_QUIT)
            engine.app().quit();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(engine, event.window);
        else if (event.type == SDL_APP_WILLENTERBACKGROUND)
            onSuspend(engine);
        else if (events)
            input_.feed(event, events->input(), mapping);
    }
    if (engine.app().screenMaySleep() != static_cast<bool>(SDL_IsScreenSaverEnabled()))
        engine.app().screenMaySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    checkEverySecond(engine);
    return !engine.app().quitRequested();
}

void SdlPlatform::handleWindowEvent(engine::Engine& engine, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        onSuspend(engine);
}

ScreenMapping SdlPlatform::screenMapping(engine::Engine& engine) const {
    int width = 1, height = 1;
    window_->windowSize(width, height);
    return screenMappingFor(engine, {static_cast<float>(width), static_cast<float>(height)},
                            {static_cast<float>(kWindowWidth), static_cast<float>(kWindowHeight)});
}

void SdlPlatform::checkEverySecond(engine::Engine& engine) {
    const auto now = Clock::now();
    if (now < nextCheck_)
        return;
    nextCheck_ = now + kCheckInterval;
    autosave_.tick(engine.prefs(), std::chrono::duration<double>(now.time_since_epoch()).count());
    engine.app().reportNetwork(networkInterfaceUp());
    // Another service may have been installed since (a test's, a later platform's).
    if (auto* desktop = dynamic_cast<PendingNotifications*>(&engine::Notifications::of(engine)))
        desktop->deliverDue(PendingNotifications::Clock::now());
}

double SdlPlatform::frameSeconds() {
    frameStart_ = Clock::now();
    const double seconds = std::chrono::duration<double>(frameStart_ - lastFrame_).count();
    lastFrame_ = frameStart_;
    return std::min(seconds, kLongestFrameSeconds);
}

void SdlPlatform::present(engine::Engine& engine) {
    int width = 1, height = 1;
    window_->drawableSize(width, height);
    // Drawing is nearly all of a still menu's frame; what is on screen stays until it changes.
    // Once a second it is drawn anyway, in case something changed unseen.
    const bool still = still_.unchanged(engine, width, height);
    if (!still || frameStart_ - lastDrawn_ >= kStillRedraw) {
        renderer_.drawFrame(engine, width, height);
        window_->swap();
        lastDrawn_ = frameStart_;
    }
    waitForFrameSlot(engine.app().targetFrameRate());
}

void SdlPlatform::waitForFrameSlot(int targetFrameRate) {
    // 0 or less asks for no cap.
    if (targetFrameRate <= 0)
        return;
    const auto slot = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    std::this_thread::sleep_until(frameStart_ + slot);
}

}  // namespace platform
