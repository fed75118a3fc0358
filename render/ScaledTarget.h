#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "render/CoveredPixels.h"
#include "render/GlProgram.h"

namespace engine {
class Log;
}

namespace render {

// Keeps the world from being drawn in the bound framebuffer where the window's pixels will be
// painted over: the covered window pixels times `scale`, less `margin` on every side.
void holdOutDepth(const std::vector<PixelRect>& covered, engine::Vec2 scale, int margin);

// An offscreen picture with a depth buffer that the world is drawn into at a share of the
// window's resolution, then stretched over the window.
class ScaledTarget {
public:
    explicit ScaledTarget(engine::Log& log);
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // Binds the target at this size, made anew when the size changes; false when the driver
    // cannot make it, and the caller draws at full size instead.
    bool bind(int width, int height);
    // Keeps the world from being drawn in the bound target where the window's pixels will be
    // painted over (a window of this size), short of the texels that the stretch next to them
    // reads.
    void holdOut(const std::vector<PixelRect>& covered, int windowWidth, int windowHeight) const;
    // The picture stretched over a window of this size, the bound framebuffer, replacing every
    // pixel but the covered ones.
    void drawOver(const std::vector<PixelRect>& covered, int windowWidth, int windowHeight);

private:
    void release();

    GlProgram copy_;
    GLint sampler_;
    GLuint parts_ = 0;
    std::vector<GLfloat> corners_;
    GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace render
