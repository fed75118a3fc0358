#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/physics/Terrain.h"
#include "render/MeshData.h"
#include "render/TerrainMesh.h"
#include "render/ViewFrustum.h"

namespace {

bool sameCorner(const render::MeshVertex& a, const render::MeshVertex& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A terrain flat on one half and sloped on the other, 10 by 6 cells.
struct HalfFlatTerrain : ::testing::Test {
    engine::Engine engine;
    engine::Terrain* terrain = nullptr;

    void SetUp() override {
        engine.log().setEcho(false);
        engine.registerScene("World", [this](engine::Scene& scene) {
            terrain = &scene.createObject("Terrain").add<engine::Terrain>();
            terrain->setSize(10, 6);
            std::vector<float> heights;
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 11; ++column)
                    heights.push_back(column < 5 ? 1.0f : static_cast<float>(column * row) * 0.3f);
            }
            terrain->setHeights(11, 7, std::move(heights));
        });
        ASSERT_TRUE(engine.loadScene("World"));
    }
};

// The shared corners give back every triangle as it was, and flat ground shares them.
TEST_F(HalfFlatTerrain, SharedCornersKeepEveryTriangle) {
    const render::MeshData mesh = render::buildTerrainMesh(*terrain, 0, 1);
    const render::IndexedMesh shared = render::shareCorners(mesh);
    ASSERT_EQ(shared.indices.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        EXPECT_TRUE(sameCorner(shared.vertices[shared.indices[i]], mesh.vertices[i])) << i;
    // On flat ground each sample is one corner: the columns 0 to 3 of 7 rows, 28 in all.
    const auto flat = std::count_if(shared.vertices.begin(), shared.vertices.end(),
                                    [](const render::MeshVertex& v) { return v.x <= 3; });
    EXPECT_EQ(flat, 28);
}

// Chunks side by side hold the whole terrain's triangles at each stride that divides them.
TEST_F(HalfFlatTerrain, ChunksTogetherAreTheWholeTerrain) {
    constexpr int kChunk = 6;
    for (int stride : {1, 2, 3, 6}) {
        const render::MeshData whole = render::buildTerrainMesh(*terrain, 0, stride);
        render::MeshData pieces;
        for (int row = 0; row < 6; row += kChunk) {
            for (int column = 0; column < 10; column += kChunk) {
                const render::MeshData chunk =
                    render::buildTerrainMesh(*terrain, 0, stride, {column, row, kChunk});
                pieces.vertices.insert(pieces.vertices.end(), chunk.vertices.begin(),
                                       chunk.vertices.end());
            }
        }
        ASSERT_EQ(pieces.vertices.size(), whole.vertices.size()) << stride;
        for (std::size_t t = 0; t < whole.vertices.size(); t += 3) {
            bool present = false;
            for (std::size_t p = 0; p < pieces.vertices.size() && !present; p += 3) {
                present = sameCorner(pieces.vertices[p], whole.vertices[t]) &&
                          sameCorner(pieces.vertices[p + 1], whole.vertices[t + 1]) &&
                          sameCorner(pieces.vertices[p + 2], whole.vertices[t + 2]);
            }
            EXPECT_TRUE(present) << "stride " << stride << ", triangle " << t / 3;
        }
    }
}

// Looking along +z from the origin: what is ahead shows, what is behind, far off to a side,
// or past the far plane does not.
TEST(ViewFrustum, SkipsWhatLiesOutsideTheView) {
    const render::Mat4 viewProjection = render::Mat4::perspective(60, 16.0f / 9, 0.1f, 100) *
                                        render::Mat4::lookAlong({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    const render::ViewFrustum view(viewProjection);
    struct Case {
        engine::Vec3 centre;
        bool shows;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},   {{0, 0, -10}, false}, {{80, 0, 10}, false},
        {{0, 60, 10}, false}, {{0, 0, 150}, false}, {{10.5f, 0, 10}, true},  // over the right edge
    };
    for (const Case& c : cases) {
        const engine::Vec3 half{1, 1, 1};
        EXPECT_EQ(view.mayShowBox(c.centre - half, c.centre + half), c.shows)
            << c.centre.x << " " << c.centre.y << " " << c.centre.z;
        EXPECT_EQ(view.mayShowBall(c.centre, 1), c.shows)
            << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    }
}

}  // namespace
