#include <gtest/gtest.h>

#include <cmath>

#include "render/ImageGeometry.h"

namespace {

using engine::FillMethod;
using engine::ImageType;

const engine::Rect kRect{{100, 50}, {40, 20}};

float coveredArea(const std::vector<render::UiCorner>& corners) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const engine::Vec2 a = corners[i].position, b = corners[i + 1].position,
                           c = corners[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Gauges and progress bars show their fill amount as that share of the picture.
TEST(ImageGeometry, AFilledImageCoversItsFillAmountOfTheRectangle) {
    const FillMethod methods[] = {FillMethod::Horizontal, FillMethod::Vertical,
                                  FillMethod::Radial90, FillMethod::Radial180,
                                  FillMethod::Radial360};
    const float fullArea = kRect.size.x * kRect.size.y;
    for (FillMethod method : methods) {
        for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
            const auto corners = render::imageTriangles(kRect, ImageType::Filled, method, amount);
            EXPECT_EQ(corners.size() % 3, 0u);
            // The radial fills sweep an angle, not an area, except at the whole and half turns.
            const bool byArea = method == FillMethod::Horizontal ||
                                method == FillMethod::Vertical || amount == 0 || amount == 1 ||
                                (amount == 0.5f && method != FillMethod::Radial90);
            if (byArea) {
                EXPECT_NEAR(coveredArea(corners), fullArea * amount, 0.01f)
                    << static_cast<int>(method) << " at " << amount;
            }
            for (const render::UiCorner& c : corners) {
                EXPECT_TRUE(
                    c.position.x >= kRect.min.x - 1e-3f && c.position.x <= kRect.max().x + 1e-3f &&
                    c.position.y >= kRect.min.y - 1e-3f && c.position.y <= kRect.max().y + 1e-3f);
                // The picture is cut, not squeezed: each corner keeps its place in the texture.
                EXPECT_NEAR(c.uv.x, (c.position.x - kRect.min.x) / kRect.size.x, 1e-4f);
                EXPECT_NEAR(c.uv.y, 1 - (c.position.y - kRect.min.y) / kRect.size.y, 1e-4f);
            }
        }
    }
}

TEST(ImageGeometry, TheRadialFillStartsAtTheBottomAndTurnsClockwise) {
    // A quarter from the bottom, clockwise, is the lower left quarter of the picture.
    const auto corners =
        render::imageTriangles(kRect, ImageType::Filled, FillMethod::Radial360, 0.25f);
    ASSERT_FALSE(corners.empty());
    for (const render::UiCorner& c : corners) {
        EXPECT_LE(c.position.x, kRect.center().x + 1e-3f);
        EXPECT_LE(c.position.y, kRect.center().y + 1e-3f);
    }
    EXPECT_NEAR(coveredArea(corners), kRect.size.x * kRect.size.y / 4, 0.01f);
}

TEST(ImageGeometry, OnlyFilledImagesHeedTheFillAmount) {
    const auto corners =
        render::imageTriangles(kRect, ImageType::Simple, FillMethod::Horizontal, 0.3f);
    EXPECT_NEAR(coveredArea(corners), kRect.size.x * kRect.size.y, 0.01f);
}

}  // namespace

// A sliced picture keeps its corners at their size: nine pieces whose edges stand the border in
// from the rectangle's sides, with the texture's borders at those edges.
TEST(ImageGeometry, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    const engine::Rect wide{{0, 0}, {200, 60}};
    const render::SliceBorder border{{0.25f, 0.25f}, 12};
    const auto corners = render::slicedTriangles(wide, border, true);
    EXPECT_EQ(corners.size(), 9u * 6u);
    EXPECT_NEAR(coveredArea(corners), 200 * 60, 0.01f);
    for (const render::UiCorner& c : corners) {
        // Positions are the rectangle's sides or a border in from them, each with its texture
        // coordinate: 0, the border's share, 1 - share or 1.
        const bool onX =
            c.position.x == 0 || c.position.x == 12 || c.position.x == 188 || c.position.x == 200;
        const bool onY =
            c.position.y == 0 || c.position.y == 12 || c.position.y == 48 || c.position.y == 60;
        EXPECT_TRUE(onX && onY) << c.position.x << ", " << c.position.y;
        if (c.position.x == 12) {
            EXPECT_FLOAT_EQ(c.uv.x, 0.25f);
        }
        if (c.position.y == 60) {
            EXPECT_FLOAT_EQ(c.uv.y, 0) << "the picture's top row at the top";
        }
    }
    // A frame without its middle, and a rectangle smaller than two borders, which takes half.
    EXPECT_EQ(render::slicedTriangles(wide, border, false).size(), 8u * 6u);
    const auto small = render::slicedTriangles({{0, 0}, {10, 10}}, border, true);
    EXPECT_NEAR(coveredArea(small), 100, 0.01f);
}

TEST(ImageGeometry, ATurnedImageTurnsAboutItsMiddle) {
    auto corners = render::imageTriangles(kRect, ImageType::Simple, FillMethod::Horizontal, 1);
    render::rotateCorners(corners, kRect.center(), 3.14159265f / 2);
    EXPECT_NEAR(coveredArea(corners), kRect.size.x * kRect.size.y, 0.01f);
    for (const render::UiCorner& c : corners) {
        // A 40 x 20 rectangle turned a quarter stands 20 wide and 40 tall round the same middle.
        EXPECT_NEAR(std::abs(c.position.x - kRect.center().x), 10, 1e-3f);
        EXPECT_NEAR(std::abs(c.position.y - kRect.center().y), 20, 1e-3f);
    }
}

// A picture with a flipped scale shows its mirror image in the same rectangle: a bar filled from
// the left is drawn filled from the right, its texture's left edge on the right.
TEST(ImageGeometry, AFlippedImageShowsItsMirrorImage) {
    const auto plain =
        render::imageTriangles(kRect, ImageType::Filled, FillMethod::Horizontal, 0.25f);
    auto flipped = plain;
    render::mirrorCorners(flipped, kRect, {-1, 1});
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_FLOAT_EQ(flipped[i].position.x, 240 - plain[i].position.x);
        EXPECT_FLOAT_EQ(flipped[i].position.y, plain[i].position.y);
        EXPECT_EQ(flipped[i].uv, plain[i].uv);
        EXPECT_GE(flipped[i].position.x, 130);  // the right quarter of 100..140
    }
    auto upright = plain;
    render::mirrorCorners(upright, kRect, {1, 1});
    EXPECT_EQ(upright[0].position, plain[0].position);
}
