#pragma once

#include "render/MeshData.h"

namespace engine {
class Terrain;
}

namespace render {

// The ground colour at a height over the sea: wet sand just under and over the waterline, dry
// sand on the beach, grass inland, bare rock high up.
Rgb groundColour(float heightOverSea);

// The terrain is drawn in square chunks of this many cells a side, so that what is out of view is
// skipped and what is far is cut coarser. Every stride a chunk is cut at divides it, so a chunk's
// triangles are those of the whole terrain at that stride.
inline constexpr int kTerrainChunkCells = 24;

// A square of cells: the first column and row and how many a side (clamped to the grid).
struct TerrainCells {
    int column = 0, row = 0;
    int count = 1 << 30;
};

// The terrain's height samples as world-space triangles, every `stride`-th sample (1 is full
// detail), coloured by height over the sea; all of it, or the cells asked for.
MeshData buildTerrainMesh(const engine::Terrain& terrain, float seaLevel, int stride,
                          TerrainCells cells = {});

}  // namespace render
