#pragma once

#include "render/MeshData.h"

namespace engine {
class Terrain;
}

namespace render {

// The ground colour at a height over the sea: wet sand just under and over the waterline, dry
// sand on the beach, grass inland, bare rock high up.
Rgb groundColour(float heightOverSea);

// The terrain's height samples as world-space triangles, every `stride`-th sample (1 is full
// detail), coloured by height over the sea.
MeshData buildTerrainMesh(const engine::Terrain& terrain, float seaLevel, int stride);

}  // namespace render
