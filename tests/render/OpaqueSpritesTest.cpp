#include <gtest/gtest.h>

#include <memory>

#include "render/OpaqueSprites.h"

namespace {

// A 10×10 picture, solid but for one texel, framed by a border of 3.
std::shared_ptr<const engine::Sprite> pictureClearAt(int x, int y) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = 10;
    sprite->border = 3;
    sprite->rgba.assign(10 * 10 * 4, 255);
    if (x >= 0)
        sprite->rgba[static_cast<std::size_t>(y * 10 + x) * 4 + 3] = 0;
    return sprite;
}

// Where the world may be left undrawn: only under pictures that hide it wholly.
TEST(OpaqueSprites, APictureIsSolidOnlyWhereEveryTexelItShowsIs) {
    struct Case {
        int clearX, clearY;
        bool whole, sliced;
    };
    const Case cases[] = {
        {-1, -1, true, true},
        // A rounded corner: the middle of a sliced sheet still hides what is under it.
        {0, 0, false, true},
        // Next to the middle: a filtered read at the middle's edge takes it in.
        {2, 5, false, false},
        {5, 5, false, false},
    };
    render::OpaqueSprites opaque;
    for (const Case& c : cases) {
        const auto sprite = pictureClearAt(c.clearX, c.clearY);
        EXPECT_EQ(opaque.solid(sprite, false), c.whole) << c.clearX << "," << c.clearY;
        EXPECT_EQ(opaque.solid(sprite, true), c.sliced) << c.clearX << "," << c.clearY;
    }
}

TEST(OpaqueSprites, APictureWithoutItsPixelsIsNeverSolid) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = 4;
    render::OpaqueSprites opaque;
    EXPECT_FALSE(opaque.solid(sprite, false));
}

}  // namespace
