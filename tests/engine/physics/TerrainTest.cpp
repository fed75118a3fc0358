#include <gtest/gtest.h>

#include <random>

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

TEST(TerrainBound, NoGroundUnderARectangleRisesAboveItsHighestAround) {
    // 11 by 11 samples a metre apart from (0, 2, 0), rising by 1 a column and 10 a row, so the
    // highest sample around a rectangle is its far corner's, a cell further out.
    test::PhysicsScene scene;
    Terrain& terrain = scene.place("Island", {0, 2, 0}).add<Terrain>();
    terrain.setSize(10, 10);
    std::vector<float> heights;
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 11; ++column)
            heights.push_back(static_cast<float>(column + 10 * row));
    }
    ASSERT_TRUE(terrain.setHeights(11, 11, heights));
    struct Case {
        Vec3 a, b;
        float highest;
    };
    const Case cases[] = {
        {{0.5f, 0, 0.5f}, {1.5f, 0, 1.2f}, 2 + 3 + 30},  // cells (0..1, 0..1) and one more
        {{1.5f, 0, 1.2f}, {0.5f, 0, 0.5f}, 2 + 3 + 30},  // corners in either order
        {{4, 0, 2}, {4, 0, 2}, 2 + 6 + 40},              // a point on a sample's lines
        {{9.5f, 0, 9.5f}, {20, 0, 20}, 2 + 10 + 100},    // reaching off the far corner
        {{-9, 0, -9}, {-8, 0, -8}, 2 + 2 + 20},          // off the near corner: its cells
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(terrain.highestAround(c.a, c.b), c.highest)
            << c.a.x << ", " << c.a.z << " to " << c.b.x << ", " << c.b.z;
    }
    // Wherever a rectangle lies, no point on its diagonal stands higher.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-2, 12), near(-1.5f, 1.5f), share(0, 1);
    for (int i = 0; i < 1000; ++i) {
        const Vec3 a{place(random), 0, place(random)};
        const Vec3 b = a + Vec3{near(random), 0, near(random)};
        const Vec3 p = a + (b - a) * share(random);
        EXPECT_LE(terrain.heightAt(p.x, p.z), terrain.highestAround(a, b)) << p.x << ", " << p.z;
    }
}

}  // namespace
