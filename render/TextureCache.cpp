/*
 * Keeps one GL texture for each live sprite, made on first request and handed out again until the
 * sprite is gone. Entries are found by the sprite's address and confirmed through its weak handle.
 * Textures go when dropUnused finds the sprite expired, when its address is taken over, or with
 * the cache, and each of these needs the GL context current.
 */
#include "render/TextureCache.h"

namespace render {

TextureCache::~TextureCache() {
    for (auto& [sprite, entry] : entries_)
        glDeleteTextures(1, &entry.texture);
}

// The caller owns the texture returned, which is left bound to GL_TEXTURE_2D.
GLuint TextureCache::upload(int width, int height, const std::uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // No mipmaps and clamped edges: what OpenGL ES 2 allows for any picture size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint TextureCache::texture(const std::shared_ptr<const engine::Sprite>& sprite) {
    // Widened before multiplying, so large sizes do not overflow int.
    const auto expected =
        static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4;
    // Returns 0, GL's name for no texture, rather than let the upload read past the pixels. The
    // sprite itself must not be null.
    if (sprite->width <= 0 || sprite->height <= 0 || sprite->rgba.size() < expected)
        return 0;
    Entry& entry = entries_[sprite.get()];
    if (entry.texture && entry.sprite.lock() == sprite)
        return entry.texture;
    // The entry belonged to an earlier sprite at this address; its texture would leak if merely
    // overwritten.
    if (entry.texture)
        glDeleteTextures(1, &entry.texture);
    entry.sprite = sprite;
    entry.texture = upload(sprite->width, sprite->height, sprite->rgba.data());
    return entry.texture;
}

void TextureCache::dropUnused() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.sprite.expired())
            return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

}  // namespace render
