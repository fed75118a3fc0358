/*
 * Listens to the page's touch, mouse and key events and passes them on as engine input. Each
 * static callback gets its WebInput back from the user pointer, maps the position to the canvases'
 * screen and looks the engine's input up anew, since there may be no event system at that moment.
 * Events that browsers count as a player's gesture first unlock sound and the notification
 * question, whether or not the game listens. The returned flag decides if the page still acts on
 * the event.
 */
#include "platform/web/WebInput.h"

#include <emscripten.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "platform/shared/DomKeys.h"
#include "platform/web/BrowserServices.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebCanvas.h"

namespace platform {

namespace {

// The DOM numbers the middle button 1 and the right one 2. Further buttons, such as back and
// forward, give nothing and stay with the browser.
std::optional<engine::PointerButton> pointerButton(unsigned short domButton) {
    switch (domButton) {
        case 0:
            return engine::PointerButton::Primary;
        case 1:
            return engine::PointerButton::Middle;
        case 2:
            return engine::PointerButton::Secondary;
        default:
            return std::nullopt;
    }
}

// The range test needs F1 to F12 to stay in one unbroken run in KeyCode. Shift is not counted, so
// Shift with a letter is kept from the page.
bool browserShortcut(const EmscriptenKeyboardEvent& event, engine::KeyCode code) {
    const auto key = static_cast<int>(code);
    const bool functionKey = key >= static_cast<int>(engine::KeyCode::F1) &&
                             key <= static_cast<int>(engine::KeyCode::F12);
    return functionKey || event.ctrlKey || event.metaKey || event.altKey;
}

// What browsers allow only from a player's gesture: sound, and the notification question.
void onGesture() {
    WebAudioOutput::resumeOnGesture();
    askToNotifyOnGesture();
}

// JavaScript, kept as written.
// clang-format off
EM_JS(int, page_pointer_fine, (), {
    return window.matchMedia && window.matchMedia('(pointer: fine)').matches ? 1 : 0;
});
// clang-format on

engine::Input* inputOf(engine::Engine& engine) {
    auto* events = engine::EventSystem::find(engine);
    return events ? &events->input() : nullptr;
}

}  // namespace

// The browser holds `this` as a raw pointer, so the object must stay at one address while it
// listens. Only the pointer to the selector is kept; its text must live as long as the object.
WebInput::WebInput(engine::Engine& engine, const char* canvasSelector)
    : engine_(engine), canvas_(canvasSelector) {
    emscripten_set_touchstart_callback(canvas_, this, true, onTouch);
    emscripten_set_touchmove_callback(canvas_, this, true, onTouch);
    emscripten_set_touchend_callback(canvas_, this, true, onTouch);
    emscripten_set_touchcancel_callback(canvas_, this, true, onTouch);
    emscripten_set_mousedown_callback(canvas_, this, true, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
    emscripten_set_mousemove_callback(canvas_, this, true, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
}

WebInput::~WebInput() {
    // Removes every handler set through Emscripten's HTML5 calls, so the visibility and unload
    // handlers of WebPlatform go too.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::reportKeyboard() {
    engine::Input* input = inputOf(engine_);
    // The page is asked only until a keyboard is known.
    if (input && !input->keyboardAtHand() && page_pointer_fine())
        input->reportKeyboard();
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    // Browsers count the end of a touch, not its start, as the gesture that may begin sound.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND)
        onGesture();
    engine::Input* input = inputOf(me.engine_);
    const ScreenMapping mapping = canvasMapping(me.engine_, me.canvas_);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did nothing: when one of two moves, both are here and
        // only the moved one is marked.
        if (!touch.isChanged)
            continue;
        const engine::Vec2 at = mapping.toScreen(
            {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)});
        // Looked up and released even while there is no input, so a finger lifted then does not
        // keep its id.
        const int id = me.touchIds_.idOf(touch.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (input)
                input->pointerDown(id, engine::PointerButton::Primary, at);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            if (input)
                input->pointerMove(id, at);
        } else {
            // A cancelled touch lands here as well and counts as a release, so no pointer stays
            // down.
            if (input)
                input->pointerUp(id, engine::PointerButton::Primary, at);
            // Released last, as pointerUp still needs the id.
            me.touchIds_.release(touch.identifier);
        }
    }
    // The page itself never scrolls, zooms or makes up mouse events from these touches.
    return EM_TRUE;
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        onGesture();
    engine::Input* input = inputOf(me.engine_);
    // EM_FALSE leaves the event's default action to the page; EM_TRUE prevents it.
    if (!input)
        return EM_FALSE;
    // The canvas fills the page from its top-left corner, so page points are canvas points; a
    // release is heard on the whole window, so a drag that leaves the canvas still ends.
    const engine::Vec2 at =
        canvasMapping(me.engine_, me.canvas_)
            .toScreen({static_cast<float>(event->clientX), static_cast<float>(event->clientY)});
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input->pointerMove(engine::Input::kMouse, at);
        return EM_TRUE;
    }
    const auto button = pointerButton(event->button);
    if (!button)
        return EM_FALSE;
    type == EMSCRIPTEN_EVENT_MOUSEDOWN ? input->pointerDown(engine::Input::kMouse, *button, at)
                                       : input->pointerUp(engine::Input::kMouse, *button, at);
    return EM_TRUE;
}

EM_BOOL WebInput::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN)
        onGesture();
    const engine::KeyCode code = keyCodeForDomCode(event->code);
    engine::Input* input = inputOf(me.engine_);
    // Keys the engine has no code for stay with the page.
    if (code == engine::KeyCode::None || !input)
        return EM_FALSE;
    // Held keys repeat; the engine wants the press once.
    if (!event->repeat)
        type == EMSCRIPTEN_EVENT_KEYDOWN ? input->keyDown(code) : input->keyUp(code);
    // The browser keeps its own shortcuts (reload, full screen, closing the tab).
    return browserShortcut(*event, code) ? EM_FALSE : EM_TRUE;
}

}  // namespace platform
