#pragma once

#include <SDL2/SDL_events.h>

#include "engine/ui/Input.h"
#include "platform/shared/ScreenMapping.h"
#include "platform/shared/TouchIds.h"

namespace platform {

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
    TouchIds touchIds_;
};

}  // namespace platform
