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
constexpr float kSeaAlpha = 0.85f;

Mat4 placementOf(const engine::Object& object) {
    const engine::Transform& t = object.transform();
    return Mat4::placement(t.position(), t.rotation(), engine::worldScale(object));
}

// Terrain chunks nearer than this are cut at the quality's stride; each step of this distance
// further doubles the stride, as far as the chunk's size allows.
constexpr float kFullDetailReach = 40;

// The strides of a quality's detail levels: doubling while they divide a chunk.
int detailStride(int qualityStride, std::size_t level) {
    int stride = std::max(qualityStride, 1);
    for (std::size_t i = 0; i < level && kTerrainChunkCells % (stride * 2) == 0; ++i)
        stride *= 2;
    return stride;
}

float distanceToBox(engine::Vec3 p, engine::Vec3 low, engine::Vec3 high) {
    const engine::Vec3 nearest{std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y),
                               std::clamp(p.z, low.z, high.z)};
    return distance(p, nearest);
}

float scaleReach(engine::Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

bool isPlayerBody(Model model) {
    return model == Model::Male || model == Model::Female || model == Model::MaleClothes ||
           model == Model::FemaleClothes;
}

}  // namespace

WorldPass::WorldPass(engine::Log& log)
    : program_(shaders::kWorldVertex, shaders::kWorldFragment, {"aPosition", "aNormal", "aColour"},
               log),
      viewProjection_(program_.uniform("uViewProjection")),
      model_(program_.uniform("uModel")),
      tint_(program_.uniform("uTint")),
      towardsSun_(program_.uniform("uTowardsSun")),
      sunIntensity_(program_.uniform("uSunIntensity")),
      ambient_(program_.uniform("uAmbient")),
      sky_(program_.uniform("uSky")),
      eye_(program_.uniform("uEye")),
      fog_(program_.uniform("uFog")),
      alpha_(program_.uniform("uAlpha")) {
    water_ = upload(buildWaterMesh({}, 1));
}

WorldPass::~WorldPass() {
    for (GpuMesh& mesh : models_)
        release(mesh);
    releaseTerrain();
    release(water_);
}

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

void WorldPass::release(GpuMesh& mesh) {
    if (mesh.vertices)
        glDeleteBuffers(1, &mesh.vertices);
    if (mesh.indices)
        glDeleteBuffers(1, &mesh.indices);
    mesh = {};
}

const WorldPass::GpuMesh& WorldPass::modelMesh(Model model, int sides) {
    // A change of quality cuts every shape anew.
    if (sides != modelSides_) {
        for (GpuMesh& mesh : models_)
            release(mesh);
        modelSides_ = sides;
    }
    GpuMesh& mesh = models_[static_cast<std::size_t>(model)];
    if (!mesh.vertices)
        mesh = upload(buildModel(model, sides));
    return mesh;
}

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
            if (chunk.details[level].vertices == chunk.details[level - 1].vertices)
                chunk.details[level] = {};
            release(chunk.details[level]);
        }
        release(chunk.details[0]);
    }
    terrain_.clear();
}

void WorldPass::drawTerrain(const ViewFrustum& view, engine::Vec3 eye) const {
    for (const TerrainChunk& chunk : terrain_) {
        if (!view.mayShowBox(chunk.low, chunk.high))
            continue;
        const float away = distanceToBox(eye, chunk.low, chunk.high);
        const auto level =
            std::min(static_cast<std::size_t>(away / kFullDetailReach), chunk.details.size() - 1);
        drawMesh(chunk.details[level], Mat4{}, {1, 1, 1});
    }
}

void WorldPass::drawMesh(const GpuMesh& mesh, const Mat4& placement, Rgb tint) const {
    if (mesh.count == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
    glUniformMatrix4fv(model_, 1, GL_FALSE, placement.data());
    glUniform3f(tint_, tint.r, tint.g, tint.b);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr);
}

Mat4 WorldPass::setFrameUniforms(const SceneCamera& camera, const Lighting& light,
                                 const QualityLevel& quality, float aspect) const {
    const Mat4 projection =
        Mat4::perspective(camera.fieldOfView, aspect, kNearPlane, quality.drawDistance * 1.2f);
    const Mat4 viewProjection = projection * Mat4::lookAlong(camera.eye, camera.forward, camera.up);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.data());
    glUniform3f(towardsSun_, light.towardsSun.x, light.towardsSun.y, light.towardsSun.z);
    glUniform1f(sunIntensity_, light.intensity);
    glUniform1f(ambient_, light.ambient);
    glUniform3f(sky_, light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(eye_, camera.eye.x, camera.eye.y, camera.eye.z);
    glUniform2f(fog_, quality.drawDistance * 0.6f, quality.drawDistance);
    glUniform1f(alpha_, 1);
    return viewProjection;
}

void WorldPass::draw(engine::Engine& engine, const SceneCamera& camera, const Lighting& light,
                     const QualityLevel& quality, float aspect) {
    if (!program_.valid())
        return;
    const engine::Terrain* terrain = nullptr;
    const engine::Object* water = nullptr;
    std::vector<Placed> placed;
    auto collect = [&](engine::Object& o) {
        if (!o.activeInHierarchy())
            return false;
        if (!terrain)
            terrain = o.get<engine::Terrain>();
        if (!water && o.name() == "Water")
            water = &o;
        const auto model = modelFor(o);
        if (!model || (isPlayerBody(*model) && !camera.thirdPerson))
            return false;
        if (distance(o.transform().position(), camera.eye) <= quality.drawDistance)
            placed.push_back({&o, *model});
        return false;
    };
    engine.activeScene().visit(collect);
    engine.persistentScene().visit(collect);

    program_.use();
    const ViewFrustum view(setFrameUniforms(camera, light, quality, aspect));
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    const float seaLevel = water ? water->transform().position().y : 0;
    if (terrain) {
        refreshTerrain(*terrain, seaLevel, quality.terrainStride);
        drawTerrain(view, camera.eye);
    }
    for (const Placed& p : placed) {
        const GpuMesh& mesh = modelMesh(p.model, quality.roundSides);
        const engine::Vec3 position = p.object->transform().position();
        if (!view.mayShowBall(position, mesh.reach * scaleReach(engine::worldScale(*p.object))))
            continue;
        const Rgb tint = p.model == Model::Item ? itemColour(*p.object) : Rgb{1, 1, 1};
        drawMesh(mesh, placementOf(*p.object), tint);
    }
    if (water) {
        const engine::Vec3 scale = engine::worldScale(*water);
        const float size = std::max(scale.x, scale.z) * kSeaReach;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glUniform1f(alpha_, kSeaAlpha);
        drawMesh(water_, Mat4::placement(water->transform().position(), {}, {size, 1, size}),
                 {1, 1, 1});
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    for (GLuint i = 0; i < 3; ++i)
        glDisableVertexAttribArray(i);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace render
