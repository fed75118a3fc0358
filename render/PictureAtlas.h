#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "render/ShelfPacker.h"
#include "render/TextureCache.h"

namespace render {

// Where a picture lies in a texture: a texture coordinate of the picture (0 to 1 across it) maps
// to `origin + uv * size`.
struct AtlasRegion {
    GLuint texture = 0;
    engine::Vec2 origin;
    engine::Vec2 size{1, 1};

    engine::Vec2 map(engine::Vec2 uv) const {
        return {origin.x + uv.x * size.x, origin.y + uv.y * size.y};
    }
};

// The interface's pictures packed side by side into one texture, so that a canvas goes out in a
// few draws instead of one a picture. Each picture is framed by a copy of its edge texels, so a
// filtered read at its edge sees what a clamped texture of its own would. Pictures placed with
// `pin` (the font, the white texel) stay for good; sprites come the first time they are drawn,
// and when the page is full the space of the sprites nobody holds any more is taken back. A
// sprite that still finds no room gets a texture of its own.
class PictureAtlas {
public:
    PictureAtlas();
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // RGBA pixels, rows from the top; none (texture 0) when they do not fit.
    AtlasRegion pin(int width, int height, const std::uint8_t* rgba);
    // The whole sprite; none for a sprite without its pixels.
    AtlasRegion sprite(const std::shared_ptr<const engine::Sprite>& sprite);
    // Forgets the sprites nobody holds any more (their space is taken back once the page fills).
    void dropUnused();

private:
    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        AtlasRegion region;
    };

    AtlasRegion place(int width, int height, const std::uint8_t* rgba);
    // Packs the sprites still held again from the pinned pictures on.
    void compact();

    GLuint texture_ = 0;
    ShelfPacker page_;
    // Some sprites that left the page left room behind; a sprite found no room this frame.
    bool holes_ = false, compactWanted_ = false;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
    TextureCache ownTextures_;
};

}  // namespace render
