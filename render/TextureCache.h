#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <unordered_map>

#include "engine/core/Sprite.h"

namespace render {

// One texture per sprite, uploaded the first time the sprite is drawn. Sprites are kept by
// pointer; the weak handle tells a sprite that is gone from a new one at the same address.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint texture(const std::shared_ptr<const engine::Sprite>& sprite);
    // Frees the textures of sprites nobody holds any more.
    void dropUnused();

    // An RGBA texture from pixels, rows from the top (the texture's v = 0 row).
    static GLuint upload(int width, int height, const std::uint8_t* rgba);

private:
    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        GLuint texture = 0;
    };
    std::unordered_map<const engine::Sprite*, Entry> entries_;
};

}  // namespace render
