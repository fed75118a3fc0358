#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "render/ItemLabel.h"
#include "render/Lighting.h"
#include "render/Quality.h"
#include "render/ScaledTarget.h"
#include "render/SceneCamera.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"

namespace render {

namespace {

// The item's name is this share of the screen's height tall.
constexpr float kLabelShare = 0.035f;

}  // namespace

struct Renderer::State {
    explicit State(engine::Log& log) : world(log), ui(log, builtFontFiles()), scaledWorld(log) {}
    WorldPass world;
    UiPass ui;
    ScaledTarget scaledWorld;
};

// The name of the item in reach, over it, under the canvases.
void Renderer::labelItemInReach(const engine::Engine& engine, int widthPixels, int heightPixels) {
    const auto label = itemInReach(engine);
    if (!label)
        return;
    const Mat4& view = state_->world.viewProjection();
    if (view.clipW(label->over) <= 0)
        return;
    const engine::Vec3 at = view.transformPoint(label->over);
    if (std::abs(at.x) > 1 || std::abs(at.y) > 1)
        return;
    const auto width = static_cast<float>(widthPixels), height = static_cast<float>(heightPixels);
    state_->ui.drawLabel(label->name, {(at.x + 1) * 0.5f * width, (at.y + 1) * 0.5f * height},
                         height * kLabelShare);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::drawFrame(engine::Engine& engine, int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0)
        return;
    // Made on the first frame: the passes need the engine's log and the current context.
    if (!state_)
        state_ = std::make_unique<State>(engine.log());
    const Lighting light = sceneLighting(engine);
    // The platform's framebuffer need not be 0 (a browser canvas, an offscreen surface).
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    const auto camera = findSceneCamera(engine);
    const QualityLevel& quality = qualityLevel(engine.app().qualityLevel());
    const int width = std::max(1, static_cast<int>(widthPixels * quality.resolutionScale));
    const int height = std::max(1, static_cast<int>(heightPixels * quality.resolutionScale));
    const bool scaled =
        camera && quality.resolutionScale < 1 && state_->scaledWorld.bind(width, height);
    if (scaled) {
        glViewport(0, 0, width, height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        glViewport(0, 0, widthPixels, heightPixels);
    }
    // The canvases first, to know where their solid pictures will hide the world.
    state_->ui.prepare(engine, widthPixels, heightPixels);
    const std::vector<PixelRect>& covered = state_->ui.covered();
    glClearColor(light.sky.r, light.sky.g, light.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        if (scaled)
            state_->scaledWorld.holdOut(covered, widthPixels, heightPixels);
        else
            holdOutDepth(covered, {1, 1}, 0);
        const float aspect = static_cast<float>(widthPixels) / static_cast<float>(heightPixels);
        state_->world.draw(engine, *camera, light, quality, aspect);
        // The stretched world replaces every pixel of the window the canvases leave showing,
        // which needs no clearing then.
        if (scaled) {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
            glViewport(0, 0, widthPixels, heightPixels);
            state_->scaledWorld.drawOver(covered, widthPixels, heightPixels);
        }
        labelItemInReach(engine, widthPixels, heightPixels);
    }
    state_->ui.draw();
}

}  // namespace render
