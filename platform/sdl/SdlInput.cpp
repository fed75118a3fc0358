/*
 * Translates SDL events, one at a time, into calls on the engine's input. feed() sorts them by
 * type: keys go through keyCodeForScancode(), mouse positions through the screen mapping, and
 * fingers to feedTouch(). Its result tells whether the kind of event belongs here, not whether it
 * was passed on, so a dropped repeat also gives true. touchIds_ is the one thing kept between
 * events, so all events of a finger must go through the same object.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL_touch.h>

#include <optional>

#include "platform/sdl/SdlKeys.h"

namespace platform {

namespace {

// Extra buttons, such as those on a mouse's side, give an empty result, which makes feed() drop
// them.
std::optional<engine::PointerButton> pointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return engine::PointerButton::Primary;
        case SDL_BUTTON_RIGHT:
            return engine::PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE:
            return engine::PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool SdlInput::feed(const SDL_Event& event, engine::Input& input, const ScreenMapping& mapping) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys repeat; the engine wants the press once.
            if (event.key.repeat)
                return true;
            // A key without an engine counterpart is still handed on, as KeyCode::None.
            const engine::KeyCode code = keyCodeForScancode(event.key.keysym.scancode);
            event.type == SDL_KEYDOWN ? input.keyDown(code) : input.keyUp(code);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.pointerMove(engine::Input::kMouse,
                                  mapping.toScreen({static_cast<float>(event.motion.x),
                                                    static_cast<float>(event.motion.y)}));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = pointerButton(event.button.button);
            // Past this test the button is known to have a value, so it can be read below.
            if (event.button.which == SDL_TOUCH_MOUSEID || !button)
                return true;
            const engine::Vec2 at = mapping.toScreen(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            event.type == SDL_MOUSEBUTTONDOWN
                ? input.pointerDown(engine::Input::kMouse, *button, at)
                : input.pointerUp(engine::Input::kMouse, *button, at);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            feedTouch(event.tfinger, input, mapping);
            return true;
        default:
            return false;
    }
}

// Positions are scaled to window units first, the same units the mouse events use: x at 0.25 of a
// window 1280 wide becomes 320.
void SdlInput::feedTouch(const SDL_TouchFingerEvent& finger, engine::Input& input,
                         const ScreenMapping& mapping) {
    // Touch positions come as 0..1 of the window.
    const engine::Vec2 at =
        mapping.toScreen({finger.x * mapping.windowSize.x, finger.y * mapping.windowSize.y});
    const int id = touchIds_.idOf(finger.fingerId);
    switch (finger.type) {
        case SDL_FINGERDOWN:
            input.pointerDown(id, engine::PointerButton::Primary, at);
            break;
        case SDL_FINGERMOTION:
            input.pointerMove(id, at);
            break;
        // Only a lifted finger gets here, as feed() passes on just the three finger events.
        default:
            input.pointerUp(id, engine::PointerButton::Primary, at);
            // Given back after the lift is reported, so that a later finger can take the id.
            touchIds_.release(finger.fingerId);
            break;
    }
}

}  // namespace platform
