#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace render {

struct Rgb {
    float r = 1, g = 1, b = 1;
};

// One corner of a flat-shaded triangle: position, face normal and colour, packed as the world
// shader reads them.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float r, g, b;
};

// Triangles in object space, three vertices each.
struct MeshData {
    std::vector<MeshVertex> vertices;

    void addTriangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, Rgb colour);
    void addQuad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, Rgb colour);
};

// The same triangles over shared corners: corners equal in every value are kept once, so flat
// ground, whose neighbouring triangles share normal and colour, costs a corner per sample instead
// of six. Indices are 16-bit, which WebGL 1 draws without an extension, so a mesh holds at most
// 65,536 distinct corners.
struct IndexedMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};
IndexedMesh shareCorners(const MeshData& mesh);

// Whether the triangles close round their inside, every edge met once each way: then the faces
// turned away from the eye always lie behind others, and need not be drawn.
bool isClosed(const MeshData& mesh);

// Generated low-poly solids; `sides` rounds the cylinders and cones (at least 3).
void addBox(MeshData& mesh, engine::Vec3 centre, engine::Vec3 size, Rgb colour);
void addCylinder(MeshData& mesh, engine::Vec3 base, float radius, float height, int sides,
                 Rgb colour);
void addCone(MeshData& mesh, engine::Vec3 base, float radius, float height, int sides, Rgb colour);
// A ring at the bottom narrowing to `topRadius` at the top (0 for a cone).
void addFrustum(MeshData& mesh, engine::Vec3 base, float radius, float topRadius, float height,
                int sides, Rgb colour);
// A rounded lump around `centre` with half-extents `radii`; `roughness` (a share of the radii)
// pushes its corners in and out by `seed`, so no two rocks or bushes look alike.
void addLump(MeshData& mesh, engine::Vec3 centre, engine::Vec3 radii, int sides, float roughness,
             unsigned seed, Rgb colour);

}  // namespace render
