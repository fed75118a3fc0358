/*
 * Runs the engine inside a browser page. open() makes the WebGL context, and the constructor puts
 * the stored files back into the data folder before it hooks up the events that save them. Each
 * frame, pollEvents() fits the canvases and does the once-a-second work, and present() draws and
 * sets the pace. Hiding and closing the page both end in onSuspend(). The two factories near the
 * top keep the settings and the good saves as local storage items, all named after kPrefsItem.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

#include "engine/ui/ScreenScale.h"
#include "platform/shared/TextPrefBackend.h"
#include "platform/web/BrowserServices.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WebCanvas.h"

namespace platform {

namespace {

constexpr double kCheckIntervalMs = 1000;
// A frame after a stall (a hidden tab, a slow phone) counts as at most this much.
constexpr double kLongestFrameSeconds = 1.0 / 3.0;
// Browsers draw at the display's rate, taken here as 60 frames a second.
constexpr int kDisplayRate = 60;

// JavaScript, kept as written.
// clang-format off
EM_JS(void, page_first_frame, (), {
    if (Module.tidewildFirstFrame)
        Module.tidewildFirstFrame();
});
// clang-format on

}  // namespace

std::unique_ptr<engine::PrefBackend> makeLocalStoragePrefBackend(engine::Log& log) {
    TextSlot slot;
    slot.read = [] { return browser_storage::read(WebPlatform::kPrefsItem); };
    // Shared by the two closures below, which outlive this function. It has a meaning only after a
    // failed write: a successful one leaves StorageDisabled in it too.
    auto fault = std::make_shared<engine::SaveFault>(engine::SaveFault::Other);
    slot.write = [fault](const std::string& text) {
        bool full = false;
        const bool written = browser_storage::write(WebPlatform::kPrefsItem, text, &full);
        *fault = full ? engine::SaveFault::StorageFull : engine::SaveFault::StorageDisabled;
        return written;
    };
    slot.writeFault = [fault] { return *fault; };
    slot.setAside = [](const std::string& text) {
        // The time in seconds ends the name, so texts damaged at different times do not overwrite
        // each other.
        browser_storage::write(
            std::string(WebPlatform::kPrefsItem) + ".damaged-" + std::to_string(std::time(nullptr)),
            text);
    };
    return makeTextPrefBackend(std::move(slot), log);
}

GoodSaveSlots localStorageGoodSaves() {
    // Slot 2 becomes "tidewild.prefs.good-2". Both closures copy this lambda, as the local one is
    // gone when they run.
    const auto item = [](int slot) {
        return std::string(WebPlatform::kPrefsItem) + ".good-" + std::to_string(slot);
    };
    GoodSaveSlots slots;
    slots.read = [item](int slot) { return browser_storage::read(item(slot)); };
    slots.write = [item](int slot, const std::string& text) {
        return browser_storage::write(item(slot), text);
    };
    return slots;
}

std::unique_ptr<WebPlatform> WebPlatform::open(engine::Engine& engine, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // An opaque canvas: the page behind it does not show through where the drawing's alpha is
    // below 1.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten reports failure as zero or a negative handle.
    if (context <= 0) {
        error = "This browser cannot draw the game: WebGL is missing or turned off.";
        return nullptr;
    }
    // Comes before the constructor, which builds the renderer, so that GL calls have a context to
    // go to.
    emscripten_webgl_make_context_current(context);
    return std::unique_ptr<WebPlatform>(new WebPlatform(engine, context));
}

WebPlatform::WebPlatform(engine::Engine& engine, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : engine_(engine),
      context_(context),
      audio_(engine),
      input_(engine, kCanvas),
      files_(
          engine.app().dataFolder(),
          [](const std::string& name, const std::optional<std::string>& bytes) {
              // No bytes means the file is gone from the folder, so its stored item goes too.
              if (!bytes) {
                  browser_storage::remove(kFilesPrefix + name);
                  return true;
              }
              return browser_storage::writeBytes(kFilesPrefix, name, *bytes);
          },
          engine.log()),
      lastFrame_(emscripten_get_now()),
      nextCheck_(lastFrame_) {
    // Must come before the handlers below, whose onSuspend() syncs the folder back to storage.
    files_.restore(browser_storage::readAllBytes(kFilesPrefix));
    installBrowserServices(engine);
    // The page may never come back (a phone closing the tab): everything is kept when it hides.
    emscripten_set_visibilitychange_callback(this, false, onVisibility);
    emscripten_set_beforeunload_callback(this, onUnload);
}

EM_BOOL WebPlatform::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& me = *static_cast<WebPlatform*>(self);
    // Only hiding saves; coming back into view needs nothing here.
    if (event->hidden)
        me.onSuspend(me.engine_);
    return EM_FALSE;
}

const char* WebPlatform::onUnload(int, const void*, void* self) {
    auto& me = *static_cast<WebPlatform*>(self);
    me.onSuspend(me.engine_);
    return nullptr;  // no "leave this page?" question
}

WebPlatform::~WebPlatform() {
    emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::pollEvents(engine::Engine& engine) {
    // Input arrives through the page's event callbacks, between frames.
    engine::fitCanvasesToScreen(engine, canvasCssSize(kCanvas), drawingPixelRatio());
    checkEverySecond(engine);
    return !engine.app().quitRequested();
}

void WebPlatform::checkEverySecond(engine::Engine& engine) {
    const double now = emscripten_get_now();
    if (now < nextCheck_)
        return;
    // Counted from now and not from the missed deadline, so a stall is followed by one check
    // instead of a burst: due at 5000 and reached at 9000, the next is at 10000.
    nextCheck_ = now + kCheckIntervalMs;
    // The page's clock is in milliseconds, the autosave's in seconds.
    autosave_.tick(engine.prefs(), now / 1000.0);
    engine.app().reportNetwork(browserOnline());
    input_.reportKeyboard();
    deliverDueReminders(engine);
    files_.sync();
}

double WebPlatform::frameSeconds() {
    const double now = emscripten_get_now();
    const double seconds = (now - lastFrame_) / 1000.0;
    // Takes the real time even when the result is capped, so the rest of a stall is dropped: after
    // 10 seconds hidden, one frame of a third of a second follows and the next is normal.
    lastFrame_ = now;
    return std::min(seconds, kLongestFrameSeconds);
}

void WebPlatform::present(engine::Engine& engine) {
    int width = 1, height = 1;
    // Before drawing, because a resize clears the canvas.
    fitDrawingBuffer(kCanvas, width, height);
    renderer_.drawFrame(engine, width, height);
    // The page's hook runs once, after something has been drawn.
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        page_first_frame();
    }
    paceFrames(engine.app().targetFrameRate());
}

// Turns a target rate into "draw on every n-th animation frame", rounded to the nearest whole n. A
// target of 30 gives 60 / 30 = 2; 24 gives 2.5, rounded up to 3, so 20 frames a second; 120 gives
// 0.5, rounded to 1. The timing is set only when n changes.
void WebPlatform::paceFrames(int targetFrameRate) {
    // 0 or less asks for no cap: every animation frame.
    const int interval =
        targetFrameRate <= 0
            ? 1
            : std::max(1, static_cast<int>(std::lround(double(kDisplayRate) / targetFrameRate)));
    if (interval != frameInterval_) {
        frameInterval_ = interval;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
    }
}

// Runs on hiding and again on unload, so closing a tab may call it twice. It must finish its work
// before returning, as the page may not run again.
void WebPlatform::onSuspend(engine::Engine& engine) {
    engine.prefs().save();
    files_.sync();
}

}  // namespace platform
