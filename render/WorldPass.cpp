#include "render/WorldPass.h"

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

}  // namespace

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
    release(terrain_);
}

WorldPass::GpuMesh WorldPass::upload(const MeshData& mesh) {
    GpuMesh gpu;
    gpu.count = static_cast<GLsizei>(mesh.vertices.size());
    glGenBuffers(1, &gpu.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    return gpu;
}

void WorldPass::release(GpuMesh& mesh) {
    if (mesh.buffer)
        glDeleteBuffers(1, &mesh.buffer);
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
    if (!mesh.buffer)
        mesh = upload(buildModel(model, sides));
    return mesh;
}

void WorldPass::refreshTerrain(const engine::Terrain& terrain, float seaLevel, int stride) {
    if (terrainSource_.get() == &terrain && terrainStride_ == stride)
        return;
    release(terrain_);
    terrain_ = upload(buildTerrainMesh(terrain, seaLevel, stride));
    terrainSource_ = &terrain;
    terrainStride_ = stride;
}

void WorldPass::drawMesh(const GpuMesh& mesh, const Mat4& placement, Rgb tint) const {
    if (mesh.count == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
    glUniformMatrix4fv(model_, 1, GL_FALSE, placement.data());
    glUniform3f(tint_, tint.r, tint.g, tint.b);
    glDrawArrays(GL_TRIANGLES, 0, mesh.count);
}

void WorldPass::drawPart(const DrawPart& part, int sides) {
    if (part.glows)
        glUniform1f(glow_, 1);
    drawMesh(modelMesh(part.model, sides), part.placement, part.tint);
    if (part.glows)
        glUniform1f(glow_, 0);
}

Mat4 WorldPass::setFrameUniforms(const SceneCamera& camera, const Lighting& light,
                                 const QualityLevel& quality, float aspect) const {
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
    const Mat4 viewProjection = setFrameUniforms(camera, light, quality, aspect);
    lastViewProjection_ = viewProjection;
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    const float seaLevel = water ? water->transform().position().y : 0;
    if (terrain) {
        refreshTerrain(*terrain, seaLevel, quality.terrainStride);
        drawMesh(terrain_, Mat4{}, {1, 1, 1});
    }
    const double now = engine.time().time();
    for (const Placed& p : placed) {
        parts_.clear();
        posedParts(*p.object, p.model, now, camera.eye, parts_);
        for (const DrawPart& part : parts_)
            drawPart(part, quality.roundSides);
    }
    for (GLuint i = 0; i < 3; ++i)
        glDisableVertexAttribArray(i);
    if (water) {
        const engine::Vec3 scale = engine::worldScale(*water);
        sea_.draw(terrain, *water, std::max(scale.x, scale.z) * kSeaReach, viewProjection, light,
                  camera.eye, {quality.drawDistance * 0.6f, quality.drawDistance},
                  static_cast<float>(now));
    }
    // The tool in hand comes over everything, so it never sinks into a tree it strikes.
    if (const auto tool = toolInView(engine, camera)) {
        program_.use();
        for (GLuint i = 0; i < 3; ++i)
            glEnableVertexAttribArray(i);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawPart(*tool, quality.roundSides);
        for (GLuint i = 0; i < 3; ++i)
            glDisableVertexAttribArray(i);
    }
    glDisable(GL_DEPTH_TEST);
}

}  // namespace render
