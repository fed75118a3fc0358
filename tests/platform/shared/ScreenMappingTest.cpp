#include "platform/shared/ScreenMapping.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilders.h"

namespace {

// A 640x360 window (y down) over the canvases' 1280x720 screen (y up), and back.
TEST(ScreenMappingTest, WindowAndScreenPointsMapBothWays) {
    const platform::ScreenMapping mapping{{640, 360}, {1280, 720}};
    const struct {
        engine::Vec2 window;
        engine::Vec2 screen;
    } cases[] = {{{0, 0}, {0, 720}}, {{640, 360}, {1280, 0}}, {{160, 90}, {320, 540}}};
    for (const auto& c : cases) {
        const engine::Vec2 screen = mapping.toScreen(c.window);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x);
        EXPECT_FLOAT_EQ(screen.y, c.screen.y);
        const engine::Vec2 window = mapping.toWindow(c.screen);
        EXPECT_FLOAT_EQ(window.x, c.window.x);
        EXPECT_FLOAT_EQ(window.y, c.window.y);
    }
}

// The canvases keep their height and take the window's shape, within 4:3 and 21:9.
TEST(ScreenMappingTest, CanvasesTakeTheWindowsShape) {
    engine::Engine engine;
    engine.persistentScene().createObject("EventSystem").add<engine::EventSystem>();
    engine.registerScene("Menu", [](engine::Scene& scene) {
        engine::createCanvas(scene, "Canvas", {1280, 720});
    });
    engine.loadScene("Menu");
    auto& canvas = *engine::EventSystem::find(engine)->canvasesBottomFirst().front();
    const struct {
        engine::Vec2 window;
        float width;
    } cases[] = {{{1280, 720}, 1280}, {{844, 390}, 1558}, {{390, 844}, 960}, {{3440, 720}, 1680}};
    for (const auto& c : cases) {
        platform::fitCanvasesToWindow(engine, c.window);
        EXPECT_FLOAT_EQ(canvas.screenSize().x, c.width) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(canvas.screenSize().y, 720);
        const auto mapping = platform::screenMappingFor(engine, c.window, {1, 1});
        EXPECT_FLOAT_EQ(mapping.toScreen({c.window.x, 0}).x, c.width);
    }
}

}  // namespace
