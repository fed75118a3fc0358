/*
 * Checks two pieces of pixel arithmetic: splitting a screen into the parts that a set of
 * rectangles leaves bare, and finding the whole pixels inside a scaled area. The first is compared
 * pixel by pixel with a plain count, so the tests do not depend on how the split is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/CoveredPixels.h"

namespace {

using render::PixelRect;

constexpr int kWidth = 40, kHeight = 30;

// The right and bottom edges are excluded, so rectangles that touch share no pixel.
bool inside(const PixelRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// The stretched world must reach every pixel the canvases leave showing, once, and no other.
TEST(CoveredPixels, TheUncoveredPartsTileExactlyWhatNoRectangleCovers) {
    // Among these are overlapping rectangles, ones reaching past the screen's edges, a fully
    // covered screen and a rectangle of no width, which hides nothing.
    const std::vector<std::vector<PixelRect>> cases{
        {},
        {{10, 5, 12, 8}},
        {{10, 5, 12, 8}, {15, 9, 20, 15}},
        {{-5, -5, 10, 50}, {35, 20, 20, 20}},
        {{0, 0, kWidth, kHeight}},
        {{3, 3, 4, 4}, {20, 3, 4, 4}, {3, 20, 4, 4}, {12, 10, 0, 5}},
    };
    for (const std::vector<PixelRect>& covered : cases) {
        const std::vector<PixelRect> parts = render::uncoveredParts(kWidth, kHeight, covered);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Counting rather than flagging catches both errors: a gap gives 0 and overlapping
                // parts give 2.
                int drawn = 0;
                for (const PixelRect& part : parts)
                    drawn += inside(part, x, y) ? 1 : 0;
                bool hidden = false;
                for (const PixelRect& r : covered)
                    hidden = hidden || inside(r, x, y);
                ASSERT_EQ(drawn, hidden ? 0 : 1)
                    << "pixel " << x << "," << y << " of case " << covered.size();
            }
        }
    }
}

// The tiling test would accept any split of a bare screen; this one asks for a single rectangle.
TEST(CoveredPixels, NothingCoveredIsOneWholePart) {
    EXPECT_EQ(render::uncoveredParts(kWidth, kHeight, {}),
              (std::vector<PixelRect>{{0, 0, kWidth, kHeight}}));
}

// Pixels count as inside when their centres are, then the margin comes off each side.
TEST(CoveredPixels, PixelsInsideAreThoseWhoseCentresLieInTheArea) {
    struct Case {
        engine::Rect area;
        engine::Vec2 scale;
        int margin;
        std::optional<PixelRect> expected;
    };
    // With scale (2, 0.5) the area spans 20 to 80 across and 10 to 15 up; a margin of 1 leaves 21
    // to 79 and 11 to 14, so 58 by 3. At 20.6 the centre 20.5 falls outside, so the first row is
    // 21. No result comes back when the margins use up the area or it holds no centre, as between
    // 10 and 10.2.
    const Case cases[] = {
        {{{10, 20}, {30, 10}}, {1, 1}, 0, PixelRect{10, 20, 30, 10}},
        {{{10.4f, 20.6f}, {30, 10}}, {1, 1}, 0, PixelRect{10, 21, 30, 10}},
        {{{10, 20}, {30, 10}}, {2, 0.5f}, 1, PixelRect{21, 11, 58, 3}},
        {{{10, 20}, {3, 3}}, {1, 1}, 2, std::nullopt},
        {{{10, 20}, {0.2f, 5}}, {1, 1}, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::pixelsInside(c.area, c.scale, c.margin), c.expected)
            << c.area.min.x << "," << c.area.min.y;
}

}  // namespace
