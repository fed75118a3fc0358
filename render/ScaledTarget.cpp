#include "render/ScaledTarget.h"

#include "render/Shaders.h"
#include "render/TextureCache.h"

namespace render {

namespace {

// The viewport's corners in clip space, as two triangles.
constexpr GLfloat kSquare[12] = {-1, -1, -1, 1, 1, 1, -1, -1, 1, 1, 1, -1};

}  // namespace

ScaledTarget::ScaledTarget(engine::Log& log)
    : copy_(shaders::kCopyVertex, shaders::kCopyFragment, {"aPosition"}, log),
      sampler_(copy_.uniform("uTexture")) {
    glGenBuffers(1, &square_);
    glBindBuffer(GL_ARRAY_BUFFER, square_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kSquare, kSquare, GL_STATIC_DRAW);
}

ScaledTarget::~ScaledTarget() {
    release();
    glDeleteBuffers(1, &square_);
}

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
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void ScaledTarget::drawOver() const {
    if (!texture_)
        return;
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    copy_.use();
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, square_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableVertexAttribArray(0);
}

}  // namespace render
