/*
 * Builds the sea's triangle list on the CPU, each corner carrying the water's depth for the
 * shaders. The terrain's rectangle is cut into cells whose inner depths are sea level minus ground
 * height, negative on land, and the rest of the square is filled with flat quads. The grid itself
 * is not clipped to the square.
 */
#include "render/SeaMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Terrain.h"

namespace render {

namespace {

// Fine enough for the foam to follow the shore.
constexpr float kCell = 5;
// Cells whose every corner lies this far above the water are dry land.
constexpr float kDryAbove = 0.6f;

void addQuad(std::vector<SeaVertex>& out, SeaVertex a, SeaVertex b, SeaVertex c, SeaVertex d) {
    for (const SeaVertex& v : {a, b, c, a, c, d})
        out.push_back(v);
}

// A flat quad of open sea from (x0, z0) to (x1, z1), when it has an area.
void addOpen(std::vector<SeaVertex>& out, float x0, float z0, float x1, float z1) {
    if (x1 <= x0 || z1 <= z0)
        return;
    addQuad(out, {x0, z0, kOpenSeaDepth}, {x0, z1, kOpenSeaDepth}, {x1, z1, kOpenSeaDepth},
            {x1, z0, kOpenSeaDepth});
}

}  // namespace

std::vector<SeaVertex> buildSeaMesh(const engine::Terrain* terrain, float seaLevel,
                                    engine::Vec3 centre, float size) {
    std::vector<SeaVertex> out;
    const float half = size * 0.5f;
    const float left = centre.x - half, right = centre.x + half;
    const float back = centre.z - half, front = centre.z + half;
    if (!terrain) {
        addOpen(out, left, back, right, front);
        return out;
    }
    const engine::Vec3 origin = terrain->origin();
    // Rounding up keeps cells at most 5 wide while they fill the terrain exactly: a width of 12
    // gives ceil(2.4) = 3 columns of 4.
    const int columns = std::max(1, static_cast<int>(std::ceil(terrain->sizeX() / kCell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(terrain->sizeZ() / kCell)));
    const float stepX = terrain->sizeX() / static_cast<float>(columns);
    const float stepZ = terrain->sizeZ() / static_cast<float>(rows);
    auto corner = [&](int column, int row) {
        const float x = origin.x + stepX * static_cast<float>(column);
        const float z = origin.z + stepZ * static_cast<float>(row);
        // The sea's vertex shader drops its waves from a depth of 2.9 up, so rim corners at 3 stay
        // level with the flat quads and no gap opens.
        const bool edge = column == 0 || row == 0 || column == columns || row == rows;
        const float depth = edge ? kOpenSeaDepth : seaLevel - terrain->heightAt(x, z);
        return SeaVertex{x, z, depth};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const SeaVertex a = corner(column, row), b = corner(column, row + 1);
            const SeaVertex c = corner(column + 1, row + 1), d = corner(column + 1, row);
            // One corner lower than the limit keeps the whole cell, so the water runs on under the
            // beach.
            if (std::max({a.depth, b.depth, c.depth, d.depth}) < -kDryAbove)
                continue;
            addQuad(out, a, b, c, d);
        }
    }
    // The open sea round the grid, in four bands.
    const float gridRight = origin.x + terrain->sizeX();
    const float gridFront = origin.z + terrain->sizeZ();
    // The first two bands take the full width and the side bands only the grid's own span, so no
    // blended water is drawn twice. A band the terrain outreaches has no area and is skipped.
    addOpen(out, left, back, right, origin.z);
    addOpen(out, left, gridFront, right, front);
    addOpen(out, left, origin.z, origin.x, gridFront);
    addOpen(out, gridRight, origin.z, right, gridFront);
    return out;
}

}  // namespace render
