#include "platform/shared/ScreenMapping.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace platform {

engine::Vec2 ScreenMapping::toScreen(engine::Vec2 windowPoint) const {
    return {windowPoint.x * screenSize.x / windowSize.x,
            (windowSize.y - windowPoint.y) * screenSize.y / windowSize.y};
}

engine::Vec2 ScreenMapping::toWindow(engine::Vec2 screenPoint) const {
    return {screenPoint.x * windowSize.x / screenSize.x,
            windowSize.y - screenPoint.y * windowSize.y / screenSize.y};
}

namespace {

constexpr float kCanvasHeight = 720;
constexpr float kNarrowest = 4.0f / 3.0f;
constexpr float kWidest = 21.0f / 9.0f;

}  // namespace

void fitCanvasesToWindow(engine::Engine& engine, engine::Vec2 windowSize) {
    const auto* events = engine::EventSystem::find(engine);
    if (!events || windowSize.x < 1 || windowSize.y < 1)
        return;
    const float shape = std::clamp(windowSize.x / windowSize.y, kNarrowest, kWidest);
    const engine::Vec2 screen{std::round(kCanvasHeight * shape), kCanvasHeight};
    for (engine::Canvas* canvas : events->canvasesBottomFirst())
        canvas->setScreenSize(screen);
}

ScreenMapping screenMappingFor(engine::Engine& engine, engine::Vec2 windowSize,
                               engine::Vec2 fallbackScreen) {
    ScreenMapping mapping;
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
