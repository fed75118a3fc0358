/*
 * Converts points between the window and the game's screen, scaling each axis by the ratio of the
 * two sizes and flipping y, and builds that mapping from the bottom canvas.
 */
#include "platform/shared/ScreenMapping.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace platform {

engine::Vec2 ScreenMapping::toScreen(engine::Vec2 windowPoint) const {
    // In an 800x600 window over a 1600x1200 screen, the window point (200, 150) becomes (400,
    // 900).
    return {windowPoint.x * screenSize.x / windowSize.x,
            (windowSize.y - windowPoint.y) * screenSize.y / windowSize.y};
}

engine::Vec2 ScreenMapping::toWindow(engine::Vec2 screenPoint) const {
    return {screenPoint.x * windowSize.x / screenSize.x,
            windowSize.y - screenPoint.y * windowSize.y / screenSize.y};
}

ScreenMapping screenMappingFor(engine::Engine& engine, engine::Vec2 windowSize,
                               engine::Vec2 fallbackScreen) {
    ScreenMapping mapping;
    // At least 1 each way, so toScreen never divides by a zero window size.
    mapping.windowSize = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
    mapping.screenSize = fallbackScreen;
    if (const auto* events = engine::EventSystem::find(engine)) {
        const auto canvases = events->canvasesBottomFirst();
        if (!canvases.empty())
            mapping.screenSize = canvases.front()->screenSize();
    }
    return mapping;
}

}  // namespace platform
