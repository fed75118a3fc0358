#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/shared/Autosave.h"
#include "platform/shared/FolderMirror.h"
#include "platform/shared/GoodSaves.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebInput.h"
#include "render/Renderer.h"

namespace platform {

// The browser: the canvas "#canvas" drawn with WebGL through the renderer, touch, mouse and keys
// as the engine's input, Web Audio for the mixer, addresses in a new tab, reminders as browser
// notifications. The data folder lives in memory and is mirrored into local storage each second
// and whenever the page is hidden or closed, when the settings are saved too (and every few
// seconds while they change). The browser paces
// the frames; the game's lower target frame rates skip animation frames.
class WebPlatform : public Platform {
public:
    static constexpr const char* kCanvas = "#canvas";
    // Local storage names: the settings, and the data folder's files under a prefix.
    static constexpr const char* kPrefsItem = "tidewild.prefs";
    static constexpr const char* kFilesPrefix = "tidewild.file/";

    // Null when the page has no WebGL; `error` then says why. The engine's data folder must be
    // set; its stored files are written back into it first.
    static std::unique_ptr<WebPlatform> open(engine::Engine& engine, std::string& error);
    ~WebPlatform() override;

    bool pollEvents(engine::Engine& engine) override;
    double frameSeconds() override;
    void present(engine::Engine& engine) override;
    void onSuspend(engine::Engine& engine) override;

private:
    WebPlatform(engine::Engine& engine, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self);
    static const char* onUnload(int, const void*, void* self);
    void checkEverySecond(engine::Engine& engine);
    void paceFrames(int targetFrameRate);

    engine::Engine& engine_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    render::Renderer renderer_;
    WebAudioOutput audio_;
    WebInput input_;
    FolderMirror files_;
    Autosave autosave_;
    double lastFrame_;
    double nextCheck_;
    int frameInterval_ = 1;
    bool firstFrameShown_ = false;
};

// The settings store kept in local storage, the damaged text kept aside under a name of its own.
std::unique_ptr<engine::PrefBackend> makeLocalStoragePrefBackend(engine::Log& log);
// The last good saves as items of the browser's storage: PREFS_ITEM.good-1 to .good-3.
GoodSaveSlots localStorageGoodSaves();

}  // namespace platform
