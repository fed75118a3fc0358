#include <gtest/gtest.h>

#include <cstdint>

#include "content/pictures/PictureCanvas.h"

using namespace pictures;

namespace {

constexpr Colour kRed = rgb(255, 0, 0);

struct Pixel {
    std::uint8_t r, g, b, a;
};

Pixel pixelAt(const engine::Sprite& sprite, int x, int y) {
    const std::uint8_t* p = &sprite.rgba[static_cast<std::size_t>((y * sprite.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

// Shapes reaching past any edge are clipped to the picture (run under AddressSanitizer to see
// that nothing is written outside it).
TEST(PictureCanvasTest, ShapesPastTheEdgesAreClipped) {
    const struct {
        const char* name;
        Shape shape;
        bool cornerCovered, farCornerCovered;
    } cases[] = {
        {"past the top left", circle({-4, -4}, 8), true, false},
        {"past the bottom right", roundedRect({5, 5}, {40, 40}, 2), false, true},
        {"over every edge", circle({4, 4}, 100), true, true},
        {"wholly outside", segment({-50, -50}, {-20, -30}, 4), false, false},
        {"a polygon crossing the picture", polygon({{-10, -10}, {20, -10}, {-10, 20}}), true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureCanvas canvas(8, 8);
        canvas.fill(c.shape, kRed);
        const auto sprite = canvas.toSprite("test");
        ASSERT_EQ(sprite->rgba.size(), 8u * 8u * 4u);
        EXPECT_EQ(pixelAt(*sprite, 0, 0).a, c.cornerCovered ? 255 : 0);
        EXPECT_EQ(pixelAt(*sprite, 7, 7).a, c.farCornerCovered ? 255 : 0);
    }
}

// The view moves and scales drawing units onto pixels, clipping included.
TEST(PictureCanvasTest, TheViewMapsUnitsToPixels) {
    PictureCanvas canvas(16, 16);
    canvas.setView({8, 8}, 2);
    canvas.fill(roundedRect({0, 0}, {10, 10}, 0), kRed);  // pixels 8 to 28, cut at 16
    const auto sprite = canvas.toSprite("test");
    EXPECT_EQ(pixelAt(*sprite, 7, 7).a, 0);
    EXPECT_EQ(pixelAt(*sprite, 8, 8).a, 255);
    EXPECT_EQ(pixelAt(*sprite, 15, 15).a, 255);
}

// An edge through the middle of a pixel half covers it; a half-covered red stays red, not dark.
TEST(PictureCanvasTest, EdgesAreSoftAndColoursStayStraight) {
    PictureCanvas canvas(8, 1);
    canvas.fill(roundedRect({0, 0}, {4.5f, 1}, 0), kRed);
    const auto sprite = canvas.toSprite("test");
    EXPECT_EQ(pixelAt(*sprite, 3, 0).a, 255);
    EXPECT_NEAR(pixelAt(*sprite, 4, 0).a, 128, 2);
    EXPECT_EQ(pixelAt(*sprite, 4, 0).r, 255);
    EXPECT_EQ(pixelAt(*sprite, 5, 0).a, 0);
}

// A see-through colour over an opaque one mixes the two and stays opaque.
TEST(PictureCanvasTest, TranslucentPaintBlendsOverWhatIsThere) {
    PictureCanvas canvas(2, 2);
    const Shape all = roundedRect({0, 0}, {2, 2}, 0);
    canvas.fill(all, rgb(0, 0, 255));
    canvas.fill(all, withAlpha(kRed, 0.5f));
    const Pixel p = pixelAt(*canvas.toSprite("test"), 1, 1);
    EXPECT_EQ(p.a, 255);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.b, 128, 1);
}

// Degenerate input draws nothing and breaks nothing.
TEST(PictureCanvasTest, EmptyInputDrawsNothing) {
    PictureCanvas empty(0, -3);
    empty.fill(circle({0, 0}, 10), kRed);
    EXPECT_TRUE(empty.toSprite("test")->rgba.empty());

    PictureCanvas canvas(4, 4);
    canvas.fill(polygon({}), kRed);
    canvas.fill(Shape{}, kRed);
    const auto sprite = canvas.toSprite("test");
    for (std::uint8_t byte : sprite->rgba)
        EXPECT_EQ(byte, 0);
}
