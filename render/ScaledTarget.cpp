/*
 * Draws the world into an offscreen texture with its own depth buffer and copies that picture to
 * the window, leaving out pixels that will be painted over. The calls go in order: bind, holdOut
 * before the world is drawn, then drawOver once the caller has bound the window's framebuffer
 * again, since nothing here does that. The GL objects outlive the frame and are remade when the
 * size changes. A failed bind leaves no texture, so a drawOver after it does nothing.
 */
#include "render/ScaledTarget.h"

#include "render/Shaders.h"
#include "render/TextureCache.h"

namespace render {

namespace {

// The texels each side of a window pixel that a filtered read of the stretched picture takes in,
// with one to spare.
constexpr int kReadReach = 2;

}  // namespace

ScaledTarget::ScaledTarget(engine::Log& log)
    : copy_(shaders::kCopyVertex, shaders::kCopyFragment, {"aPosition"}, log),
      sampler_(copy_.uniform("uTexture")) {
    glGenBuffers(1, &parts_);
}

ScaledTarget::~ScaledTarget() {
    release();
    glDeleteBuffers(1, &parts_);
}

// The zeroed names and sizes let this run twice in a row, force the next bind to build afresh and
// make drawOver return early.
void ScaledTarget::release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_)
        glDeleteTextures(1, &texture_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = texture_ = depth_ = 0;
    width_ = height_ = 0;
}

bool ScaledTarget::bind(int width, int height) {
    if (!copy_.valid())
        return false;
    if (framebuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    release();
    texture_ = TextureCache::upload(width, height, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Deleting the bound framebuffer puts the binding back to framebuffer 0. The stored size is
    // still 0 by 0, so a later bind tries again from scratch.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void holdOutDepth(const std::vector<PixelRect>& covered, engine::Vec2 scale, int margin) {
    if (covered.empty())
        return;
    // Nothing of the world is nearer than a depth of 0, so it fails its depth test there.
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0);
    for (const PixelRect& r : covered) {
        const engine::Rect window{{static_cast<float>(r.x), static_cast<float>(r.y)},
                                  {static_cast<float>(r.width), static_cast<float>(r.height)}};
        if (const auto held = pixelsInside(window, scale, margin)) {
            glScissor(held->x, held->y, held->width, held->height);
            // glClear obeys the scissor box and the depth mask, so depth writes must be on here,
            // and a later clear of the whole buffer would undo this.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    }
    // Back to GL's default, or the next ordinary depth clear would hide the whole world.
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

// With a target 960 wide for a window 1920 wide the scale is 0.5: covered pixels 100 to 300 become
// texels 50 to 150, and the reach of 2 leaves 52 to 148 held out.
void ScaledTarget::holdOut(const std::vector<PixelRect>& covered, int windowWidth,
                           int windowHeight) const {
    if (windowWidth > 0 && windowHeight > 0)
        holdOutDepth(covered,
                     {static_cast<float>(width_) / static_cast<float>(windowWidth),
                      static_cast<float>(height_) / static_cast<float>(windowHeight)},
                     kReadReach);
}

void ScaledTarget::drawOver(const std::vector<PixelRect>& covered, int windowWidth,
                            int windowHeight) {
    if (!texture_)
        return;
    // The picture's corners in clip space, so each part reads the picture where the whole would.
    corners_.clear();
    // Pixel 480 of 1920 maps to -0.5, and the copy shader's x * 0.5 + 0.5 turns that into 0.25 of
    // the picture.
    const auto clipX = [windowWidth](int x) { return 2.0f * x / windowWidth - 1; };
    const auto clipY = [windowHeight](int y) { return 2.0f * y / windowHeight - 1; };
    for (const PixelRect& r : uncoveredParts(windowWidth, windowHeight, covered)) {
        const GLfloat x0 = clipX(r.x), x1 = clipX(r.x + r.width);
        const GLfloat y0 = clipY(r.y), y1 = clipY(r.y + r.height);
        corners_.insert(corners_.end(), {x0, y0, x0, y1, x1, y1, x0, y0, x1, y1, x1, y0});
    }
    if (corners_.empty())
        return;
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    copy_.use();
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, parts_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(GLfloat)),
                 corners_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size() / 2));
    glDisableVertexAttribArray(0);
}

}  // namespace render
