#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "render/MinimapGeometry.h"
#include "render/TerrainMesh.h"

namespace {

// Looking down from above (100, 120, 100) with north up, 100 units from the centre to the top
// edge of a 200 × 100 map whose centre is (110, 70): half a pixel a unit.
const render::MinimapProjection kMap({100, 120, 100}, {1, 0, 0}, {0, 0, 1}, 100,
                                     {{10, 20}, {200, 100}});

TEST(MinimapGeometry, WorldPointsLandWhereTheCameraSeesThemFromAbove) {
    struct Case {
        engine::Vec3 world;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {{100, 0, 100}, {110, 70}},
        {{150, 0, 100}, {135, 70}},
        {{100, 5, 60}, {110, 50}},  // the height does not move a point on the map
        {{0, 0, 200}, {60, 120}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = kMap.toScreen(c.world);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.world.x << ", " << c.world.z;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.world.x << ", " << c.world.z;
    }
    const engine::Vec2 heading = kMap.direction({3, 9, -4});
    EXPECT_FLOAT_EQ(heading.x, 0.6f);
    EXPECT_FLOAT_EQ(heading.y, -0.8f);
}

// Land (height 1, a hill of 10 at column 3, row 3) in the west of a 20 × 6 grid of sea, which
// reaches 14 samples east of it.
class IslandPicture : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.log().setEcho(false);
        engine_.registerScene("World", [this](engine::Scene& scene) {
            engine::Object& ground = scene.createObject("Terrain");
            ground.transform().setPosition({-10, 0, 20});
            terrain_ = &ground.add<engine::Terrain>();
            terrain_->setSize(60, 50);
            std::vector<float> heights;
            for (int row = 0; row < 6; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const bool land = row >= 1 && row <= 4 && column >= 1 && column <= 5;
                    heights.push_back(row == 3 && column == 3 ? 10.0f : land ? 1.0f : -1.0f);
                }
            }
            terrain_->setHeights(kColumns, 6, std::move(heights));
        });
        ASSERT_TRUE(engine_.loadScene("World"));
    }

    static constexpr int kColumns = 20;
    engine::Engine engine_;
    engine::Terrain* terrain_ = nullptr;
};

TEST_F(IslandPicture, ShowsTheGroundWithItsShoreAndShallowsAndLeavesTheOpenSeaClear) {
    const render::MapPicture picture = render::islandPicture(*terrain_, 0);
    ASSERT_EQ(picture.width, kColumns);
    ASSERT_EQ(picture.height, 6);
    // The grid's far row (greatest z) is the picture's top row.
    const auto pixel = [&](int column, int row) {
        return picture.rgba.data() + (static_cast<std::size_t>(5 - row) * kColumns + column) * 4;
    };
    // Light water by the shore, fading out eastwards into the open sea.
    const std::uint8_t* shallows = pixel(0, 0);
    EXPECT_GT(shallows[3], 0);
    EXPECT_LT(shallows[3], 255);
    EXPECT_GT(shallows[1], shallows[0]);
    EXPECT_GT(shallows[2], shallows[0]);
    EXPECT_GT(pixel(6, 2)[3], pixel(10, 2)[3]);
    EXPECT_GT(pixel(10, 2)[3], 0);
    EXPECT_EQ(pixel(19, 2)[3], 0);
    const std::uint8_t* shore = pixel(1, 1);
    EXPECT_EQ(shore[3], 255);
    EXPECT_LT(shore[0] + shore[1] + shore[2], 150);
    const render::Rgb hill = render::groundColour(10);
    const std::uint8_t* top = pixel(3, 3);
    EXPECT_NEAR(top[0], hill.r * 255, 1);
    EXPECT_NEAR(top[1], hill.g * 255, 1);
    EXPECT_NEAR(top[2], hill.b * 255, 1);
    EXPECT_EQ(top[3], 255);

    // The terrain's corner (-10, 20) and far corner (50, 70) bound its place on the map.
    const engine::Rect placed = render::terrainOnMap(*terrain_, kMap);
    EXPECT_FLOAT_EQ(placed.min.x, 55);
    EXPECT_FLOAT_EQ(placed.min.y, 30);
    EXPECT_FLOAT_EQ(placed.size.x, 30);
    EXPECT_FLOAT_EQ(placed.size.y, 25);
}

}  // namespace
