#pragma once

#include <SDL2/SDL_events.h>

#include <map>

#include "engine/core/Math.h"
#include "engine/ui/Input.h"

namespace platform {

// Window points to the game's screen: the canvases are laid out on a screen of their own size
// and stretched over the whole window, so a point scales the same way. The window's y runs down,
// the game's up.
struct ScreenMapping {
    engine::Vec2 windowSize{1, 1};
    engine::Vec2 screenSize{1, 1};

    engine::Vec2 toScreen(engine::Vec2 windowPoint) const;
};

// Hands SDL's keyboard, mouse and touch events to the engine's input. Touches get small ids from
// 0 up, reused once their finger lifts; the mouse events SDL makes up from touches are dropped,
// as the touches themselves are passed on.
class SdlInput {
public:
    // False when the event is none of these kinds.
    bool feed(const SDL_Event& event, engine::Input& input, const ScreenMapping& mapping);

private:
    void feedTouch(const SDL_TouchFingerEvent& finger, engine::Input& input,
                   const ScreenMapping& mapping);
    int touchIdOf(SDL_FingerID finger);

    std::map<SDL_FingerID, int> touchIds_;
};

}  // namespace platform
