#pragma once

#include <GLES2/gl2.h>

#include "engine/core/Ref.h"
#include "render/GlProgram.h"
#include "render/Lighting.h"
#include "render/Mat4.h"

namespace engine {
class Log;
class Object;
class Terrain;
}  // namespace engine

namespace render {

// The sea round the island: see-through over the shallows, waves and foam moving with the game's
// time. Drawn after everything solid, into the depth the world left.
class SeaPass {
public:
    explicit SeaPass(engine::Log& log);
    ~SeaPass();
    SeaPass(const SeaPass&) = delete;
    SeaPass& operator=(const SeaPass&) = delete;

    // The sea at `water`'s height, reaching `size` wide round it; the grid is cut again when
    // the terrain or the size changes. `fog` is where the fade into the sky starts and ends.
    void draw(const engine::Terrain* terrain, const engine::Object& water, float size,
              const Mat4& viewProjection, const Lighting& light, engine::Vec3 eye, engine::Vec2 fog,
              float time);

private:
    void refresh(const engine::Terrain* terrain, float seaLevel, engine::Vec3 centre, float size);

    GlProgram program_;
    GLint viewProjection_, level_, time_, foamTime_, sky_, eye_, fog_, light_, ambient_;
    GLuint buffer_ = 0;
    GLsizei count_ = 0;
    engine::Ref<const engine::Terrain> source_;
    bool hadTerrain_ = false;
    float size_ = 0;
};

}  // namespace render
