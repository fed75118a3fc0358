/*
 * Builds simple coloured solids as plain lists of triangles, three vertices each, and offers two
 * passes over such a list: one merges equal vertices into an indexed mesh, the other tests whether
 * the surface has no gaps. The shapes all end in the same triangle call, which derives one flat
 * normal from the winding, so the order of corners decides which way a face is lit. Shapes append
 * to the mesh they are given, so several can be combined in one.
 */
#include "render/MeshData.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

namespace render {

namespace {

constexpr float kTurn = 6.2831853f;

engine::Vec3 around(engine::Vec3 base, float radius, float angle, float height) {
    return {base.x + radius * std::cos(angle), base.y + height, base.z + radius * std::sin(angle)};
}

// A repeatable number in -1..1 for a corner of a lump.
float jitter(unsigned seed, int ring, int step) {
    // Unsigned arithmetic wraps, so the mixing is well defined and the same seed, ring and step
    // give the same number again. At the end, remainders of 0, 1000 and 2000 become -1, 0 and 1.
    unsigned h = seed * 2654435761u ^ static_cast<unsigned>(ring * 7919 + step * 104729);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 2001u) / 1000.0f - 1.0f;
}

// Hashes the raw bits, to agree with the bitwise comparison below: vertices that compare equal
// must hash equal. Both rely on the vertex having no padding bytes, and both treat 0 and -0 as
// different.
struct CornerHash {
    std::size_t operator()(const MeshVertex& v) const {
        std::uint32_t words[sizeof(MeshVertex) / 4];
        std::memcpy(words, &v, sizeof words);
        std::size_t hash = 0;
        for (std::uint32_t w : words)
            hash = hash * 1000003u ^ w;
        return hash;
    }
};

struct SameCorner {
    bool operator()(const MeshVertex& a, const MeshVertex& b) const {
        return std::memcmp(&a, &b, sizeof(MeshVertex)) == 0;
    }
};

}  // namespace

// Merges vertices only when position, normal and colour all match. A box corner therefore stays
// three vertices, one for each face that meets there, because the normals differ. The order of the
// triangles is kept.
IndexedMesh shareCorners(const MeshData& mesh) {
    IndexedMesh shared;
    std::unordered_map<MeshVertex, std::uint16_t, CornerHash, SameCorner> seen;
    shared.indices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        // The index offered is the place the vertex will take if it is new; for one seen before,
        // the map keeps the earlier index.
        const auto [at, added] =
            seen.try_emplace(v, static_cast<std::uint16_t>(shared.vertices.size()));
        if (added) {
            assert(shared.vertices.size() < 65536 && "a mesh too big for 16-bit indices");
            shared.vertices.push_back(v);
        }
        shared.indices.push_back(at->second);
    }
    return shared;
}

bool isClosed(const MeshData& mesh) {
    // Each edge from one corner to the next as the triangle winds; a closed surface has each one
    // a second time, the other way, in the triangle next to it.
    using Corner = std::array<float, 3>;
    std::map<std::pair<Corner, Corner>, int> edges;
    const std::vector<MeshVertex>& v = mesh.vertices;
    for (std::size_t t = 0; t + 2 < v.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const MeshVertex& a = v[t + k];
            const MeshVertex& b = v[t + (k + 1) % 3];
            const Corner from{a.x, a.y, a.z}, to{b.x, b.y, b.z};
            // Each edge adds one to its own direction and takes one from the opposite one, so two
            // neighbours wound alike cancel out. A lone triangle leaves 1 and -1 on its edges and
            // counts as open. Positions must match exactly; normals and colours play no part.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    }
    // An empty mesh counts as not closed.
    return !v.empty() &&
           std::all_of(edges.begin(), edges.end(), [](const auto& e) { return e.second == 0; });
}

void MeshData::addTriangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, Rgb colour) {
    // The three vertices share this normal, which gives flat shading. Swapping two corners turns
    // it round.
    const engine::Vec3 n = (b - a).cross(c - a).normalized();
    for (const engine::Vec3& p : {a, b, c})
        vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, colour.r, colour.g, colour.b});
}

// The corners go round the edge in order, and the split runs from a to c. The four should lie in
// one plane, or the halves get different normals.
void MeshData::addQuad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, Rgb colour) {
    addTriangle(a, b, c, colour);
    addTriangle(a, c, d, colour);
}

void addBox(MeshData& mesh, engine::Vec3 centre, engine::Vec3 size, Rgb colour) {
    const engine::Vec3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return engine::Vec3{centre.x + sx * h.x, centre.y + sy * h.y, centre.z + sz * h.z};
    };
    // Each face wound so that its normal points out of the box.
    mesh.addQuad(corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1),
                 colour);
    mesh.addQuad(corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, -1, 1), colour);
    mesh.addQuad(corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, -1, -1),
                 colour);
    mesh.addQuad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), colour);
    mesh.addQuad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), colour);
    mesh.addQuad(corner(-1, -1, 1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1),
                 colour);
}

// Each side brings a wall piece, a slice of the top and a slice of the bottom, the slices meeting
// at the axis. A top radius of 0 makes a cone, whose wall is one triangle a side and which needs
// no top.
void addFrustum(MeshData& mesh, engine::Vec3 base, float radius, float topRadius, float height,
                int sides, Rgb colour) {
    sides = std::max(sides, 3);
    const engine::Vec3 top{base.x, base.y + height, base.z};
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTurn * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTurn * static_cast<float>(i + 1) / static_cast<float>(sides);
        const engine::Vec3 b0 = around(base, radius, a0, 0), b1 = around(base, radius, a1, 0);
        if (topRadius > 0) {
            const engine::Vec3 t0 = around(base, topRadius, a0, height);
            const engine::Vec3 t1 = around(base, topRadius, a1, height);
            mesh.addQuad(b0, t0, t1, b1, colour);
            // The top runs t1 to t0 and the bottom b0 to b1, so that one normal points up and the
            // other down.
            mesh.addTriangle(top, t1, t0, colour);
        } else {
            mesh.addTriangle(b0, top, b1, colour);
        }
        mesh.addTriangle(base, b0, b1, colour);
    }
}

void addCylinder(MeshData& mesh, engine::Vec3 base, float radius, float height, int sides,
                 Rgb colour) {
    addFrustum(mesh, base, radius, radius, height, sides, colour);
}

void addCone(MeshData& mesh, engine::Vec3 base, float radius, float height, int sides, Rgb colour) {
    addFrustum(mesh, base, radius, 0, height, sides, colour);
}

// A rough ellipsoid made of rings from the top pole to the bottom one, half as many as sides but
// at least three. Eight sides give four rings and 48 triangles.
void addLump(MeshData& mesh, engine::Vec3 centre, engine::Vec3 radii, int sides, float roughness,
             unsigned seed, Rgb colour) {
    sides = std::max(sides, 4);
    const int rings = std::max(sides / 2, 3);
    auto corner = [&](int ring, int step) {
        // The poles are shared by every step, so they take no jitter of their own steps.
        const int around = (ring == 0 || ring == rings) ? 0 : step % sides;
        const float polar = kTurn * 0.5f * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = kTurn * static_cast<float>(around) / static_cast<float>(sides);
        // A roughness of 0.2 moves corners to between 0.8 and 1.2 of their radius. Kept below 1,
        // it never pushes a corner through the centre.
        const float push = 1 + roughness * jitter(seed, ring, around);
        return engine::Vec3{centre.x + radii.x * push * std::sin(polar) * std::cos(azimuth),
                            centre.y + radii.y * push * std::cos(polar),
                            centre.z + radii.z * push * std::sin(polar) * std::sin(azimuth)};
    };
    // Wound so that every face looks away from the centre.
    auto outward = [&](engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
        const engine::Vec3 middle = (a + b + c) * (1.0f / 3.0f) - centre;
        if ((b - a).cross(c - a).dot(middle) < 0)
            std::swap(b, c);
        mesh.addTriangle(a, b, c, colour);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int step = 0; step < sides; ++step) {
            const engine::Vec3 a = corner(ring, step), b = corner(ring, step + 1);
            const engine::Vec3 c = corner(ring + 1, step + 1), d = corner(ring + 1, step);
            // In the top ring a and b are both the pole, and in the bottom ring c and d are, so
            // one triangle of each piece would have no area and is left out.
            if (ring > 0)
                outward(a, b, c);
            if (ring < rings - 1)
                outward(a, c, d);
        }
    }
}

}  // namespace render
