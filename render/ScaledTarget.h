#pragma once

#include <GLES2/gl2.h>

namespace render {

// An offscreen picture with a depth buffer that the world is drawn into at a share of the
// window's resolution, to be stretched over the window afterwards.
class ScaledTarget {
public:
    ScaledTarget() = default;
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // Binds the target at this size, made anew when the size changes; false when the driver
    // cannot make it, and the caller draws at full size instead.
    bool bind(int width, int height);
    GLuint texture() const { return texture_; }

private:
    void release();

    GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace render
