/*
 * Draws one frame of the 3D world. It gathers the active objects that have a shape and lie within
 * the draw distance, poses them into parts, and draws the parts in view, then the ground in
 * chunks, the sea, and last the tool in hand. Shapes and ground chunks are uploaded when first
 * needed and kept until the quality or the terrain changes. The draw helpers share one program and
 * its uniforms, so the program must be in use and the frame's uniforms set before they run. GL
 * calls are made throughout, destruction included, so the context must be current.
 */
#include "render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "render/Shaders.h"
#include "render/TerrainMesh.h"

namespace render {

namespace {

constexpr float kNearPlane = 0.1f;
// The sea reaches this many island widths out, past the fog.
constexpr float kSeaReach = 8;

// Terrain chunks nearer than this are cut at the quality's stride; each step of this distance
// further doubles the stride, as far as the chunk's size allows.
constexpr float kFullDetailReach = 40;

// The strides of a quality's detail levels: doubling while they divide a chunk.
int detailStride(int qualityStride, std::size_t level) {
    // A stride below 1 counts as 1. Were a chunk 16 cells wide, a quality stride of 4 would give
    // 4, 8 and 16 for levels 0 to 2, while a stride of 8 would give 8, 16 and 16, since 32 no
    // longer divides the chunk.
    int stride = std::max(qualityStride, 1);
    for (std::size_t i = 0; i < level && kTerrainChunkCells % (stride * 2) == 0; ++i)
        stride *= 2;
    return stride;
}

// Clamping each coordinate gives the box's nearest point, so a point inside is at distance 0. From
// (5, 6, 1) to a box spanning 0 to 2 on each axis, the nearest point is (2, 2, 1) and the distance
// 5.
float distanceToBox(engine::Vec3 p, engine::Vec3 low, engine::Vec3 high) {
    const engine::Vec3 nearest{std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y),
                               std::clamp(p.z, low.z, high.z)};
    return distance(p, nearest);
}

// How far a placement stretches a shape at most: its longest axis.
float largestScale(const Mat4& placement) {
    float largest = 0;
    for (int column = 0; column < 3; ++column) {
        const engine::Vec3 axis{placement.at(0, column), placement.at(1, column),
                                placement.at(2, column)};
        largest = std::max(largest, axis.length());
    }
    return largest;
}

// The sign of the upper 3x3 determinant tells whether the placement turns the winding round. A
// scale of (-1, 1, 1) gives -1 and mirrors; two negative axes give +1, which is only a half turn.
bool mirrors(const Mat4& m) {
    const float det = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                      m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                      m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return det < 0;
}

}  // namespace

// The attribute names stand in the order of the indices 0, 1 and 2 that drawMesh points at
// position, normal and colour; change both together.
WorldPass::WorldPass(engine::Log& log)
    : program_(shaders::kWorldVertex, shaders::kWorldFragment, {"aPosition", "aNormal", "aColour"},
               log),
      viewProjection_(program_.uniform("uViewProjection")),
      model_(program_.uniform("uModel")),
      tint_(program_.uniform("uTint")),
      towardsLight_(program_.uniform("uTowardsLight")),
      light_(program_.uniform("uLight")),
      ambient_(program_.uniform("uAmbient")),
      glow_(program_.uniform("uGlow")),
      sky_(program_.uniform("uSky")),
      eye_(program_.uniform("uEye")),
      fog_(program_.uniform("uFog")),
      fire_(program_.uniform("uFire")),
      sea_(log) {}

WorldPass::~WorldPass() {
    for (GpuMesh& mesh : models_)
        release(mesh);
    releaseTerrain();
}

// The caller owns the two buffers and must hand them to release. Indices are 16 bits wide, so a
// mesh can't address more than 65536 distinct corners. The reach is measured from the origin,
// since the view test centres its ball there.
WorldPass::GpuMesh WorldPass::upload(const MeshData& mesh) {
    const IndexedMesh shared = shareCorners(mesh);
    GpuMesh gpu;
    gpu.count = static_cast<GLsizei>(shared.indices.size());
    for (const MeshVertex& v : shared.vertices)
        gpu.reach = std::max(gpu.reach, engine::Vec3{v.x, v.y, v.z}.length());
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shared.vertices.size() * sizeof(MeshVertex)),
                 shared.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shared.indices.size() * sizeof(std::uint16_t)),
                 shared.indices.data(), GL_STATIC_DRAW);
    return gpu;
}

// Clearing the handles makes a second release of the same mesh do nothing, but a copy held
// elsewhere would still name the deleted buffers.
void WorldPass::release(GpuMesh& mesh) {
    if (mesh.vertices)
        glDeleteBuffers(1, &mesh.vertices);
    if (mesh.indices)
        glDeleteBuffers(1, &mesh.indices);
    mesh = {};
}

// Builds a shape on its first use and keeps it. Asking with another number of sides frees the
// buffers of every shape, so callers within a frame should pass the same number.
const WorldPass::GpuMesh& WorldPass::modelMesh(Model model, int sides) {
    // A change of quality cuts every shape anew.
    if (sides != modelSides_) {
        for (GpuMesh& mesh : models_)
            release(mesh);
        modelSides_ = sides;
    }
    GpuMesh& mesh = models_[static_cast<std::size_t>(model)];
    // The buffer handle, not the count, marks a shape as built, so one without triangles isn't
    // rebuilt at each call.
    if (!mesh.vertices) {
        const MeshData shape = buildModel(model, sides);
        mesh = upload(shape);
        mesh.backHidden = isClosed(shape);
    }
    return mesh;
}

// Cuts the ground into chunks, each with its bounding box and a mesh per detail level. The chunks
// are kept while both the terrain and the stride stay the same.
void WorldPass::refreshTerrain(const engine::Terrain& terrain, float seaLevel, int stride) {
    if (terrainSource_.get() == &terrain && terrainStride_ == stride)
        return;
    releaseTerrain();
    const int cellColumns = terrain.columns() - 1, cellRows = terrain.rows() - 1;
    for (int row = 0; row < cellRows; row += kTerrainChunkCells) {
        for (int column = 0; column < cellColumns; column += kTerrainChunkCells) {
            const TerrainCells cells{column, row, kTerrainChunkCells};
            TerrainChunk chunk;
            const MeshData finest = buildTerrainMesh(terrain, seaLevel, stride, cells);
            // Starting from a real corner rather than from zero keeps the box from being stretched
            // to the world's origin. The mesh must therefore have at least one vertex.
            chunk.low =
                chunk.high = {finest.vertices[0].x, finest.vertices[0].y, finest.vertices[0].z};
            for (const MeshVertex& v : finest.vertices) {
                chunk.low = {std::min(chunk.low.x, v.x), std::min(chunk.low.y, v.y),
                             std::min(chunk.low.z, v.z)};
                chunk.high = {std::max(chunk.high.x, v.x), std::max(chunk.high.y, v.y),
                              std::max(chunk.high.z, v.z)};
            }
            for (std::size_t level = 0; level < chunk.details.size(); ++level) {
                const int coarse = detailStride(stride, level);
                // When the stride can't double any further, the level copies the previous one's
                // handles instead of uploading the same mesh again. releaseTerrain has to allow
                // for this sharing.
                chunk.details[level] =
                    level > 0 && coarse == detailStride(stride, level - 1)
                        ? chunk.details[level - 1]
                        : upload(level == 0 ? finest
                                            : buildTerrainMesh(terrain, seaLevel, coarse, cells));
            }
            terrain_.push_back(chunk);
        }
    }
    terrainSource_ = &terrain;
    terrainStride_ = stride;
}

void WorldPass::releaseTerrain() {
    for (TerrainChunk& chunk : terrain_) {
        // A level as coarse as the one before shares its buffers.
        for (std::size_t level = chunk.details.size(); level-- > 1;) {
            // Going from the coarsest level down compares each with a neighbour whose handles are
            // still intact. With buffers 5, 7 and 7, level 2 is only emptied, level 1 frees 7, and
            // level 0 frees 5 after the loop.
            if (chunk.details[level].vertices == chunk.details[level - 1].vertices)
                chunk.details[level] = {};
            release(chunk.details[level]);
        }
        release(chunk.details[0]);
    }
    terrain_.clear();
}

// The list holds pointers into terrain_, so it is refilled on each call and must not be used after
// the chunks are rebuilt.
void WorldPass::drawTerrain(const ViewFrustum& view, engine::Vec3 eye) {
    nearFirst_.clear();
    for (const TerrainChunk& chunk : terrain_) {
        if (view.mayShowBox(chunk.low, chunk.high))
            nearFirst_.push_back({distanceToBox(eye, chunk.low, chunk.high), &chunk});
    }
    std::stable_sort(nearFirst_.begin(), nearFirst_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [away, chunk] : nearFirst_) {
        // At 39 units a chunk gets level 0 and at 95 level 2 (95 / 40 cut to a whole number); at
        // 130 the 3 is held to level 2, the last of the three.
        const auto level =
            std::min(static_cast<std::size_t>(away / kFullDetailReach), chunk->details.size() - 1);
        drawMesh(chunk->details[level], Mat4{}, {1, 1, 1});
    }
}

// Needs the world program in use and vertex arrays 0 to 2 enabled. Culling and winding are set
// anew for each mesh, so nothing depends on the mesh drawn before.
void WorldPass::drawMesh(const GpuMesh& mesh, const Mat4& placement, Rgb tint) const {
    if (mesh.count == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // The pointers here are byte offsets into the buffer bound at this moment, which is why the
    // vertex buffer is bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
    // Faces are wound clockwise seen from their front; a mirroring placement turns that round.
    if (mesh.backHidden) {
        glEnable(GL_CULL_FACE);
        glFrontFace(mirrors(placement) ? GL_CCW : GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glUniformMatrix4fv(model_, 1, GL_FALSE, placement.data());
    glUniform3f(tint_, tint.r, tint.g, tint.b);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr);
}

// The glow is put back to 0 after a glowing part, as the other parts count on finding it off.
void WorldPass::drawPart(const DrawPart& part, int sides) {
    if (part.glows)
        glUniform1f(glow_, 1);
    drawMesh(modelMesh(part.model, sides), part.placement, part.tint);
    if (part.glows)
        glUniform1f(glow_, 0);
}

Mat4 WorldPass::setFrameUniforms(const SceneCamera& camera, const Lighting& light,
                                 const QualityLevel& quality, float aspect) const {
    // The far plane lies beyond the draw distance because things are chosen by their origin, and a
    // shape may extend further. For a distance of 100 the fog runs from 60 to 100 and the far
    // plane is at 120.
    const Mat4 projection =
        Mat4::perspective(camera.fieldOfView, aspect, kNearPlane, quality.drawDistance * 1.2f);
    const Mat4 viewProjection = projection * Mat4::lookAlong(camera.eye, camera.forward, camera.up);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.data());
    glUniform3f(towardsLight_, light.towardsLight.x, light.towardsLight.y, light.towardsLight.z);
    glUniform3f(light_, light.light.r, light.light.g, light.light.b);
    glUniform3f(ambient_, light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform1f(glow_, 0);
    glUniform3f(sky_, light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(eye_, camera.eye.x, camera.eye.y, camera.eye.z);
    glUniform2f(fog_, quality.drawDistance * 0.6f, quality.drawDistance);
    glUniform4f(fire_, light.firePosition.x, light.firePosition.y, light.firePosition.z,
                light.fire);
    return viewProjection;
}

void WorldPass::draw(engine::Engine& engine, const SceneCamera& camera, const Lighting& light,
                     const QualityLevel& quality, float aspect) {
    // Without a working program the frame is skipped, and lastViewProjection_ keeps its earlier
    // value.
    if (!program_.valid())
        return;
    const engine::Terrain* terrain = nullptr;
    const engine::Object* water = nullptr;
    std::vector<Placed> placed;
    auto collect = [&](engine::Object& o) {
        // The first active terrain and the first active object named Water are kept, the active
        // scene being searched before the persistent one. Both are noted before the distance test,
        // so they count however far away they are.
        if (!o.activeInHierarchy())
            return false;
        if (!terrain)
            terrain = o.get<engine::Terrain>();
        if (!water && o.name() == "Water")
            water = &o;
        const auto model = modelFor(o);
        // The castaway's own body is left out unless the camera is in third person.
        if (!model || (isPlayerBody(*model) && !camera.thirdPerson))
            return false;
        if (const float away = distance(o.transform().position(), camera.eye);
            away <= quality.drawDistance)
            placed.push_back({&o, *model, away});
        return false;
    };
    engine.activeScene().visit(collect);
    engine.persistentScene().visit(collect);
    // Nearest first, the things before the ground: what is hidden behind them is then never
    // shaded, as its depth test fails first.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.away < b.away; });

    program_.use();
    const Mat4 viewProjection = setFrameUniforms(camera, light, quality, aspect);
    lastViewProjection_ = viewProjection;
    const ViewFrustum view(viewProjection);
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    const double now = engine.time().time();
    for (const Placed& p : placed) {
        parts_.clear();
        posedParts(*p.object, p.model, now, camera.eye, parts_);
        for (const DrawPart& part : parts_) {
            // The ball sits at the part's origin, with the reach stretched by the longest axis: a
            // reach of 2 under a scale of (1, 3, 1) gives a radius of 6. This also builds the
            // shape if it is new.
            const float reach = modelMesh(part.model, quality.roundSides).reach;
            if (view.mayShowBall(part.placement.transformPoint({}),
                                 reach * largestScale(part.placement)))
                drawPart(part, quality.roundSides);
        }
    }
    const float seaLevel = water ? water->transform().position().y : 0;
    if (terrain) {
        refreshTerrain(*terrain, seaLevel, quality.terrainStride);
        drawTerrain(view, camera.eye);
    }
    for (GLuint i = 0; i < 3; ++i)
        glDisableVertexAttribArray(i);
    glDisable(GL_CULL_FACE);
    // The sea and the tool in hand are never culled: the sea reaches past every edge of the view
    // and the tool stands right before the eye.
    if (water) {
        // The larger horizontal scale sets the sea's extent, so a water object scaled 50 by 60
        // reaches 480 units.
        const engine::Vec3 scale = engine::worldScale(*water);
        sea_.draw(terrain, *water, std::max(scale.x, scale.z) * kSeaReach, viewProjection, light,
                  camera.eye, {quality.drawDistance * 0.6f, quality.drawDistance},
                  static_cast<float>(now));
    }
    // The tool in hand comes over everything, so it never sinks into a tree it strikes.
    if (const auto tool = toolInView(engine, camera)) {
        // The sea is drawn in between, so the program and its arrays are set up again. The frame's
        // uniforms needn't be, since GL stores them with the program.
        program_.use();
        for (GLuint i = 0; i < 3; ++i)
            glEnableVertexAttribArray(i);
        // Only depth is cleared: the picture stays, and the tool's own parts still hide one
        // another correctly.
        glClear(GL_DEPTH_BUFFER_BIT);
        drawPart(*tool, quality.roundSides);
        for (GLuint i = 0; i < 3; ++i)
            glDisableVertexAttribArray(i);
    }
    // Leaves no index buffer bound, and culling, winding and depth test at GL's defaults, so that
    // later drawing doesn't inherit this pass's state.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace render
