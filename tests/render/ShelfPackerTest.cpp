#include <gtest/gtest.h>

#include <vector>

#include "render/ShelfPacker.h"

namespace {

struct Placed {
    render::ShelfPacker::Spot spot;
    int width, height;
};

bool overlap(const Placed& a, const Placed& b) {
    return a.spot.x < b.spot.x + b.width && b.spot.x < a.spot.x + a.width &&
           a.spot.y < b.spot.y + b.height && b.spot.y < a.spot.y + a.height;
}

// The interface's pictures in the sizes the game draws, mixed: none overlaps another or leaves
// the page, and a page too small for the next says so instead of placing it.
TEST(ShelfPacker, PlacesPicturesApartInsideThePageUntilItIsFull) {
    render::ShelfPacker page(512);
    const int sizes[][2] = {{130, 130}, {98, 98}, {66, 66}, {3, 3}, {98, 98}, {130, 40}};
    std::vector<Placed> placed;
    for (int round = 0;; ++round) {
        const auto& size = sizes[round % 6];
        render::ShelfPacker::Spot spot;
        if (!page.reserve(size[0], size[1], spot))
            break;
        placed.push_back({spot, size[0], size[1]});
    }
    ASSERT_GT(placed.size(), 12u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        EXPECT_TRUE(p.spot.x >= 0 && p.spot.y >= 0 && p.spot.x + p.width <= 512 &&
                    p.spot.y + p.height <= 512)
            << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(p, placed[j])) << i << " and " << j;
    }
}

TEST(ShelfPacker, RefusesWhatCanNeverFit) {
    render::ShelfPacker page(256);
    render::ShelfPacker::Spot spot;
    for (const auto& size : {std::pair{257, 10}, {10, 257}, {0, 10}, {10, -1}})
        EXPECT_FALSE(page.reserve(size.first, size.second, spot))
            << size.first << "x" << size.second;
}

// Small pictures go beside each other on a shelf that suits them, not on one far taller.
TEST(ShelfPacker, KeepsSmallPicturesOffTallShelves) {
    render::ShelfPacker page(256);
    render::ShelfPacker::Spot tall, small, beside;
    ASSERT_TRUE(page.reserve(100, 100, tall));
    ASSERT_TRUE(page.reserve(20, 20, small));
    ASSERT_TRUE(page.reserve(20, 18, beside));
    EXPECT_EQ(small.y, 100);
    EXPECT_EQ(beside.y, 100);
    EXPECT_EQ(beside.x, 20);
}

// What was kept stays; what came after is given back, so the same room is handed out again.
TEST(ShelfPacker, RestartsFromWhatWasKept) {
    render::ShelfPacker page(256);
    render::ShelfPacker::Spot pinned, first, again;
    ASSERT_TRUE(page.reserve(256, 30, pinned));
    page.keep();
    ASSERT_TRUE(page.reserve(200, 200, first));
    EXPECT_FALSE(page.reserve(200, 200, again));
    page.restart();
    ASSERT_TRUE(page.reserve(200, 200, again));
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_GE(again.y, 30);
}

}  // namespace
