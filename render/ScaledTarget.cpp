#include "render/ScaledTarget.h"

#include "render/TextureCache.h"

namespace render {

ScaledTarget::~ScaledTarget() {
    release();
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

}  // namespace render
