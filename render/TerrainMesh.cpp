/*
 * Turns the terrain's heights into flat-coloured triangles, two to a cell, for one block of cells
 * at a chosen coarseness. Corners are sampled from the terrain as they are needed, and height over
 * the sea picks the colour.
 */
#include "render/TerrainMesh.h"

#include <algorithm>
#include <array>

#include "engine/physics/Terrain.h"

namespace render {

namespace {

struct GroundBand {
    float upTo;  // height over the sea where the band ends
    Rgb colour;
};

// Sorted by rising limit, since the first match wins. The last limit is far above any ground, so
// the search finds a band and its result is read without a check. A height of exactly 0.4 is
// beach, as the limits are exclusive.
constexpr std::array<GroundBand, 5> kGroundBands{{
    {-0.6f, {0.55f, 0.50f, 0.38f}},  // sea floor
    {0.4f, {0.78f, 0.70f, 0.50f}},   // wet sand
    {2.0f, {0.93f, 0.85f, 0.62f}},   // beach
    {14.0f, {0.36f, 0.62f, 0.27f}},  // grass
    {1e9f, {0.52f, 0.50f, 0.46f}},   // rock
}};

}  // namespace

Rgb groundColour(float heightOverSea) {
    const auto band = std::find_if(kGroundBands.begin(), kGroundBands.end(),
                                   [&](const GroundBand& b) { return heightOverSea < b.upTo; });
    return band->colour;
}

MeshData buildTerrainMesh(const engine::Terrain& terrain, float seaLevel, int stride,
                          TerrainCells cells) {
    MeshData mesh;
    // A stride of 0 would keep the loops below from ending.
    stride = std::max(stride, 1);
    const engine::Vec3 origin = terrain.origin();
    const float stepX = terrain.sizeX() / static_cast<float>(terrain.columns() - 1);
    const float stepZ = terrain.sizeZ() / static_cast<float>(terrain.rows() - 1);
    auto point = [&](int column, int row) {
        // With 10 columns and a stride of 4, the last cell runs from 8 to 12, and the clamp ends
        // it at column 9, the terrain's edge.
        column = std::min(column, terrain.columns() - 1);
        row = std::min(row, terrain.rows() - 1);
        const float x = origin.x + stepX * static_cast<float>(column);
        const float z = origin.z + stepZ * static_cast<float>(row);
        return engine::Vec3{x, terrain.heightAt(x, z), z};
    };
    const int endColumn = std::min(terrain.columns() - 1, cells.column + cells.count);
    const int endRow = std::min(terrain.rows() - 1, cells.row + cells.count);
    for (int row = cells.row; row < endRow; row += stride) {
        for (int column = cells.column; column < endColumn; column += stride) {
            const engine::Vec3 a = point(column, row), b = point(column, row + stride);
            const engine::Vec3 c = point(column + stride, row + stride);
            const engine::Vec3 d = point(column + stride, row);
            // Each triangle takes the colour of its highest corner, so the bands stay crisp.
            const float high1 = std::max({a.y, b.y, c.y}), high2 = std::max({a.y, c.y, d.y});
            mesh.addTriangle(a, b, c, groundColour(high1 - seaLevel));
            mesh.addTriangle(a, c, d, groundColour(high2 - seaLevel));
        }
    }
    return mesh;
}

}  // namespace render
