/*
 * Holds contrast::worstUnder between bounds, first over plain coloured layers and then over a
 * layer with a sprite; both tests measure the text on the same 100x40 rectangle.
 */
#include "tests/layout/Contrast.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr engine::Rect kWhole{{0, 0}, {100, 40}};

TEST(Contrast, TextIsMeasuredOnWhatIsDrawnUnderItWithTheWorldAtItsWorst) {
    const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1}, grey{0.62f, 0.62f, 0.62f, 1};
    struct Row {
        const char* what;
        engine::Color text;
        std::vector<contrast::Layer> under;
        float least, most;
    };
    // With nothing under the text, the world matching its colour gives the worst case: white on
    // white is 1:1, and so is black on black.
    const std::vector<Row> rows = {
        {"black on white", black, {{kWhole, white}}, 20.9f, 21},
        {"grey words on white", grey, {{kWhole, white}}, 1, 4.4f},
        {"white on a dark plate over a bright world",
         white,
         {{kWhole, {0.1f, 0.12f, 0.16f, 0.72f}}},
         4.5f,
         21},
        {"white on a faint plate", white, {{kWhole, {0, 0, 0, 0.2f}}}, 1, 4.4f},
        {"on nothing, over the world", white, {}, 1, 1.01f},
        {"a layer beside the text does not count",
         black,
         {{{{200, 0}, {10, 10}}, white}},
         1,
         1.01f},
    };
    for (const Row& row : rows) {
        const float ratio = contrast::worstUnder(row.text, kWhole, row.under);
        EXPECT_GE(ratio, row.least) << row.what;
        EXPECT_LE(ratio, row.most) << row.what;
    }
}

TEST(Contrast, ASpritesPixelsShowThroughItsTint) {
    // One pixel of 20/255 has a luminance near 0.007, so white reads at about 18:1 and black at
    // about 1.1:1. The white tint leaves the pixel as it is.
    engine::Sprite dark{"dark", 1, 1, {20, 20, 20, 255}};
    const contrast::Layer picture{kWhole, {1, 1, 1, 1}, &dark};
    EXPECT_GT(contrast::worstUnder({1, 1, 1, 1}, kWhole, {picture}), 15);
    EXPECT_LT(contrast::worstUnder({0, 0, 0, 1}, kWhole, {picture}), 1.5f);
}

}  // namespace
