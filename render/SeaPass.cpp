/*
 * Draws the sea as one blended triangle list whose vertex buffer stays on the GPU between frames.
 * Each draw first lets refresh compare the terrain and size with those of the stored mesh and
 * rebuild it on a difference, then sets the uniforms. Waves and foam come from the time uniforms,
 * so moving water needs no new vertices. The world's depth must already be in the buffer and the
 * depth test on, as nothing here enables it.
 */
#include "render/SeaPass.h"

#include <cmath>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/physics/Terrain.h"
#include "render/SeaMesh.h"
#include "render/Shaders.h"

namespace render {

namespace {

// A time of 1234.5 reaches the fragment shader as 234.5, while the vertex shader gets it whole.
constexpr float kFoamPeriod = 1000;

}  // namespace

SeaPass::SeaPass(engine::Log& log)
    : program_(shaders::kSeaVertex, shaders::kSeaFragment, {"aPosition", "aDepth"}, log),
      viewProjection_(program_.uniform("uViewProjection")),
      level_(program_.uniform("uLevel")),
      time_(program_.uniform("uTime")),
      foamTime_(program_.uniform("uFoamTime")),
      sky_(program_.uniform("uSky")),
      eye_(program_.uniform("uEye")),
      fog_(program_.uniform("uFog")),
      light_(program_.uniform("uLight")),
      ambient_(program_.uniform("uAmbient")) {}

SeaPass::~SeaPass() {
    if (buffer_)
        glDeleteBuffers(1, &buffer_);
}

void SeaPass::refresh(const engine::Terrain* terrain, float seaLevel, engine::Vec3 centre,
                      float size) {
    // When source_ reads null although the mesh was built with a terrain, hadTerrain_ still forces
    // a rebuild for a null terrain.
    if (buffer_ && source_.get() == terrain && hadTerrain_ == (terrain != nullptr) && size_ == size)
        return;
    const std::vector<SeaVertex> mesh = buildSeaMesh(terrain, seaLevel, centre, size);
    if (!buffer_)
        glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(SeaVertex)),
                 mesh.data(), GL_STATIC_DRAW);
    count_ = static_cast<GLsizei>(mesh.size());
    source_ = terrain;
    hadTerrain_ = terrain != nullptr;
    size_ = size;
}

void SeaPass::draw(const engine::Terrain* terrain, const engine::Object& water, float size,
                   const Mat4& viewProjection, const Lighting& light, engine::Vec3 eye,
                   engine::Vec2 fog, float time) {
    if (!program_.valid())
        return;
    const engine::Vec3 centre = water.transform().position();
    refresh(terrain, centre.y, centre, size);
    // The mesh is empty when dry land fills the whole square.
    if (count_ == 0)
        return;
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.data());
    glUniform1f(level_, centre.y);
    glUniform1f(time_, time);
    // Where the pixels are computed coarsely, a smaller number keeps the foam smooth.
    glUniform1f(foamTime_, std::fmod(time, kFoamPeriod));
    glUniform3f(sky_, light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(eye_, eye.x, eye.y, eye.z);
    glUniform2f(fog_, fog.x, fog.y);
    glUniform3f(light_, light.light.r, light.light.g, light.light.b);
    glUniform3f(ambient_, light.ambient.r, light.ambient.g, light.ambient.b);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(SeaVertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // A vertex is three packed floats: x and z at byte 0, the depth at byte 8, 12 bytes in all.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SeaVertex, depth)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The sea is tested against the world's depth but leaves none of its own. Writes must come
    // back on after the draw, because glClear skips the depth buffer while the mask is off.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, count_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
}

}  // namespace render
