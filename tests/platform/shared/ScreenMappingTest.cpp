/*
 * Checks how points travel between a window and the canvases' screen, how canvases are resized to
 * suit a screen, and how a screen's shape is read from text. The middle test joins the first two:
 * it fits a loaded scene's canvas to a size in points, then builds the mapping from the same
 * engine, so both must agree on the canvas size.
 */
#include "platform/shared/ScreenMapping.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenScale.h"
#include "engine/ui/UiBuilders.h"

namespace {

// A 640x360 window (y down) over the canvases' 1280x720 screen (y up), and back.
TEST(ScreenMappingTest, WindowAndScreenPointsMapBothWays) {
    // Each window unit is two screen units and y is turned over: window (160, 90) gives x = 160 *
    // 2 = 320 and y = 720 - 90 * 2 = 540.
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

// The canvases are laid out in units of a point on the phone we design for, other screens
// scaling every unit until the design just fits: never smaller than it on either side (down to
// the smallest unit), always of the screen's own shape.
TEST(ScreenMappingTest, CanvasesFollowTheScreensPhysicalSize) {
    engine::Engine engine;
    engine.persistentScene().createObject("EventSystem").add<engine::EventSystem>();
    engine.registerScene("Menu", [](engine::Scene& scene) {
        engine::createCanvas(scene, "Canvas", {1280, 720});
    });
    engine.loadScene("Menu");
    // The reference is taken once and reused for every case, so fitting has to resize this canvas
    // in place.
    auto& canvas = *engine::EventSystem::find(engine)->canvasesBottomFirst().front();
    // The design is 844 x 390. For 1280 x 720 the smaller of 1280 / 844 and 720 / 390 is about
    // 1.517, giving 844 x 475 units. Upright, 390 x 844 would need a unit of about 0.46 points;
    // the limit holds it at 0.75, so the canvas is only 390 / 0.75 = 520 wide.
    const struct {
        engine::Vec2 points;
        engine::Vec2 units;
    } cases[] = {{{844, 390}, {844, 390}},  {{1280, 720}, {844, 475}}, {{1024, 768}, {844, 633}},
                 {{1688, 780}, {844, 390}}, {{390, 844}, {520, 1125}}, {{667, 375}, {844, 474}}};
    for (const auto& c : cases) {
        engine::fitCanvasesToScreen(engine, c.points);
        EXPECT_NEAR(canvas.screenSize().x, c.units.x, 1) << c.points.x << "x" << c.points.y;
        EXPECT_NEAR(canvas.screenSize().y, c.units.y, 1) << c.points.x << "x" << c.points.y;
        const auto mapping = platform::screenMappingFor(engine, c.points, {1, 1});
        // The window's right edge must land on the canvas's right edge, whatever the unit came to.
        EXPECT_FLOAT_EQ(mapping.toScreen({c.points.x, 0}).x, canvas.screenSize().x);
    }
}

TEST(ScreenMappingTest, ScreenShapesAreReadFromTheirText) {
    // A shape is width x height with an optional pixel ratio after the @, taken as 1 when left
    // out. A ratio that is missing after its @, not a number or too large refuses the whole text,
    // as does a side that is zero, negative or too large.
    const struct {
        const char* text;
        bool valid;
        engine::Vec2 points;
        float ratio;
    } cases[] = {{"844x390@3", true, {844, 390}, 3},
                 {"1280x720", true, {1280, 720}, 1},
                 {"1024x768@2.5", true, {1024, 768}, 2.5f},
                 {"844x390@", false, {}, 0},
                 {"844x390@nan", false, {}, 0},
                 {"0x390", false, {}, 0},
                 {"9000x390", false, {}, 0},
                 {"844x390@9", false, {}, 0},
                 {"844*390", false, {}, 0},
                 {"844x-3", false, {}, 0}};
    for (const auto& c : cases) {
        const auto shape = engine::parseScreenShape(c.text);
        ASSERT_EQ(shape.has_value(), c.valid) << c.text;
        // A refused text has no shape to compare.
        if (!shape)
            continue;
        EXPECT_EQ(shape->points, c.points) << c.text;
        EXPECT_FLOAT_EQ(shape->pixelRatio, c.ratio) << c.text;
    }
}

}  // namespace
