#pragma once

#include <GLES2/gl2.h>

#include "render/GlProgram.h"

namespace engine {
class Log;
}

namespace render {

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
    // The picture over the whole of the bound framebuffer's viewport, every pixel replaced.
    void drawOver() const;

private:
    void release();

    GlProgram copy_;
    GLint sampler_;
    GLuint square_ = 0;
    GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace render
