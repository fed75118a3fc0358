#include "platform/shared/ScreenMapping.h"

#include <gtest/gtest.h>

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

}  // namespace
