#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

// 3 by 3 samples over 10 (x) by 20 (z), its corner at (5, 1, -10): samples every 5 in x and
// every 10 in z.
struct TerrainTest : ::testing::Test {
    test::PhysicsScene scene;
    Terrain& terrain = scene.place("Island", {5, 1, -10}).add<Terrain>();

    void SetUp() override {
        terrain.setSize(10, 20);
        ASSERT_TRUE(terrain.setHeights(3, 3,
                                       {0, 2, 4,  //
                                        1, 3, 5,  //
                                        2, 4, 9}));
    }
};

TEST_F(TerrainTest, HeightIsBilinearBetweenSamplesAndClampedOffTheGrid) {
    struct Case {
        float x, z, height;
    };
    const Case cases[] = {
        {5, -10, 1},        // sample (0, 0), lifted by the object's height
        {15, 10, 10},       // the far corner
        {7.5f, -10, 2},     // halfway along the first row
        {5, -5, 1.5f},      // halfway along the first column
        {12.5f, 5, 6.25f},  // centre of the last cell: mean of 3, 5, 4, 9
        {8, -7, 2.5f},      // 0.6 across and 0.3 along the first cell
        {-100, -100, 1},    // beyond the near corner reads the corner
        {100, 0, 6},        // beyond the x edge on the middle row reads sample (2, 1)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(terrain.heightAt(c.x, c.z), c.height, 1e-5f) << c.x << ", " << c.z;
    EXPECT_TRUE(terrain.covers(15, 10));
    EXPECT_FALSE(terrain.covers(4.9f, 0));
}

TEST_F(TerrainTest, SamplesAreReadByColumnAndRowAndBadGridsAreRefused) {
    EXPECT_EQ(terrain.sampleHeight(2, 1), 5);
    EXPECT_EQ(terrain.sampleHeight(7, -3), 4);  // clamped to column 2, row 0

    EXPECT_FALSE(terrain.setHeights(3, 2, {1, 2, 3, 4, 5}));
    EXPECT_TRUE(scene.engine.log().contains(LogLevel::Error, "do not make a grid"));
    EXPECT_EQ(terrain.columns(), 3);
    EXPECT_NEAR(terrain.heightAt(12.5f, 5), 6.25f, 1e-5f);
}

}  // namespace
