/*
 * Answers whether a sprite's texels are opaque by scanning their alpha once and caching two
 * results, whole and middle, under the sprite's address; a weak pointer beside them tells when
 * that address has passed to another sprite.
 */
#include "render/OpaqueSprites.h"

#include <algorithm>

namespace render {

namespace {

// Every texel at least `inset` in from each edge has full alpha.
bool solidInside(const engine::Sprite& sprite, int inset) {
    if (sprite.width - inset <= inset || sprite.height - inset <= inset)
        return false;
    for (int y = inset; y < sprite.height - inset; ++y) {
        for (int x = inset; x < sprite.width - inset; ++x) {
            if (sprite.rgba[(static_cast<std::size_t>(y) * sprite.width + x) * 4 + 3] != 255)
                return false;
        }
    }
    return true;
}

}  // namespace

bool OpaqueSprites::solid(const std::shared_ptr<const engine::Sprite>& sprite, bool sliced) {
    const auto texels = static_cast<std::size_t>(std::max(sprite->width, 0)) *
                        static_cast<std::size_t>(std::max(sprite->height, 0)) * 4;
    if (texels == 0 || sprite->rgba.size() < texels)
        return false;
    Entry& entry = entries_[sprite.get()];
    if (entry.sprite.lock() != sprite) {
        // A border of 4 gives an inset of 3, so a 16-wide sprite is scanned over columns 3 to 12,
        // one texel beyond its middle on each side.
        entry = {sprite, solidInside(*sprite, 0),
                 solidInside(*sprite, std::max(0, sprite->border - 1))};
    }
    return sliced ? entry.middle : entry.whole;
}

void OpaqueSprites::dropUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.sprite.expired(); });
}

}  // namespace render
