#pragma once

#include <emscripten/html5.h>

#include "platform/shared/TouchIds.h"

namespace engine {
class Engine;
}

namespace platform {

// Hands the page's touch, mouse and keyboard events to the engine's input: touches and the mouse
// on the canvas, keys on the whole window. Positions are CSS pixels of the canvas, stretched over
// the canvases' screen. A key or a touch the game reads is kept from the page (no scrolling, no
// zooming); browser shortcuts the game does not use still work.
class WebInput {
public:
    WebInput(engine::Engine& engine, const char* canvasSelector);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Tells the engine's input of a keyboard when the page's primary pointer is fine (a mouse or
    // a trackpad, as on a desktop); on a touch screen only a pressed key tells of one.
    void reportKeyboard();

private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    engine::Engine& engine_;
    const char* canvas_;
    TouchIds touchIds_;
};

}  // namespace platform
