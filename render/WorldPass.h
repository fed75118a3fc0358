#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "render/GlProgram.h"
#include "render/Lighting.h"
#include "render/Mat4.h"
#include "render/Poses.h"
#include "render/Quality.h"
#include "render/SceneCamera.h"
#include "render/SeaPass.h"
#include "render/ViewFrustum.h"
#include "render/WorldModels.h"

namespace engine {
class Engine;
class Log;
class Object;
class Terrain;
}  // namespace engine

namespace render {

// The 3D world: the terrain and the sea, then every thing with a look of its own, each placed by
// its transform (so a falling tree leans as its transform turns).
class WorldPass {
public:
    explicit WorldPass(engine::Log& log);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    // Into the bound framebuffer, whose viewport is set; `aspect` is its width over height.
    void draw(engine::Engine& engine, const SceneCamera& camera, const Lighting& light,
              const QualityLevel& quality, float aspect);
    // The view and projection of the last frame drawn, to place marks over the world.
    const Mat4& viewProjection() const { return lastViewProjection_; }

private:
    struct GpuMesh {
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei count = 0;
        // How far the shape reaches from its origin, to tell whether it may be in view.
        float reach = 0;
        // Its faces turned away from the eye always lie behind others (a closed solid), so they
        // are dropped before they are binned and drawn. Not so the ground: where chunks of
        // different detail meet, a far slope shows past the near one's ridge.
        bool backHidden = false;
    };
    // One chunk of the terrain, cut at each detail level (the finest first).
    struct TerrainChunk {
        engine::Vec3 low, high;
        std::array<GpuMesh, 3> details;
    };
    struct Placed {
        const engine::Object* object;
        Model model;
        float away;
    };

    static GpuMesh upload(const MeshData& mesh);
    static void release(GpuMesh& mesh);
    const GpuMesh& modelMesh(Model model, int sides);
    void refreshTerrain(const engine::Terrain& terrain, float seaLevel, int stride);
    void releaseTerrain();
    void drawTerrain(const ViewFrustum& view, engine::Vec3 eye);
    void drawMesh(const GpuMesh& mesh, const Mat4& placement, Rgb tint) const;
    void drawPart(const DrawPart& part, int sides);
    // Returns the view and projection.
    Mat4 setFrameUniforms(const SceneCamera& camera, const Lighting& light,
                          const QualityLevel& quality, float aspect) const;

    GlProgram program_;
    GLint viewProjection_, model_, tint_, towardsLight_, light_, ambient_, glow_, sky_, eye_, fog_,
        fire_;
    std::array<GpuMesh, kModelCount> models_{};
    int modelSides_ = 0;
    std::vector<TerrainChunk> terrain_;
    // The chunks in view this frame by distance, the nearest first.
    std::vector<std::pair<float, const TerrainChunk*>> nearFirst_;
    engine::Ref<const engine::Terrain> terrainSource_;
    int terrainStride_ = 0;
    SeaPass sea_;
    Mat4 lastViewProjection_;
    std::vector<DrawPart> parts_;
};

}  // namespace render
