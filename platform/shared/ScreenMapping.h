#pragma once

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace platform {

// Window points to the game's screen: the canvases are laid out on a screen of their own size
// and stretched over the whole window, so a point scales the same way. The window's y runs down,
// the game's up.
struct ScreenMapping {
    engine::Vec2 windowSize{1, 1};
    engine::Vec2 screenSize{1, 1};

    engine::Vec2 toScreen(engine::Vec2 windowPoint) const;
    engine::Vec2 toWindow(engine::Vec2 screenPoint) const;
};

// The mapping of a window of this size over the engine's canvases (their own screen size, or
// `fallbackScreen` before any canvas exists).
ScreenMapping screenMappingFor(engine::Engine& engine, engine::Vec2 windowSize,
                               engine::Vec2 fallbackScreen);

}  // namespace platform
