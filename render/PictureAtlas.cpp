/*
 * Copies sprites into one shared texture on first use and hands back the region each occupies,
 * falling back to a separate texture when the page has no room. A failed placement asks for
 * compaction only if a departed sprite left space behind. The repacking itself waits for
 * dropUnused, since it moves regions already handed out, so a region has to be asked for again
 * after that call rather than kept.
 */
#include "render/PictureAtlas.h"

#include <algorithm>

namespace render {

namespace {

// A page this wide and high, or as large as the driver allows: room for the font and every
// picture a screen shows.
constexpr int kLargestSide = 2048;
// The copied edge round each picture, in texels: a bilinear read reaches half a texel out.
constexpr int kFrame = 1;

// The picture with its edge texels repeated `kFrame` times round it.
std::vector<std::uint8_t> framed(int width, int height, const std::uint8_t* rgba) {
    const int outerWidth = width + 2 * kFrame, outerHeight = height + 2 * kFrame;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(outerWidth) * outerHeight * 4);
    for (int y = 0; y < outerHeight; ++y) {
        const int fromY = std::clamp(y - kFrame, 0, height - 1);
        for (int x = 0; x < outerWidth; ++x) {
            // With a width of 3, outer columns 0 to 4 read source columns 0, 0, 1, 2, 2; clamping
            // both axes fills the corners too.
            const int fromX = std::clamp(x - kFrame, 0, width - 1);
            std::copy_n(rgba + (static_cast<std::size_t>(fromY) * width + fromX) * 4, 4,
                        out.begin() + (static_cast<std::ptrdiff_t>(y) * outerWidth + x) * 4);
        }
    }
    return out;
}

bool hasPixels(const engine::Sprite& sprite) {
    const auto expected =
        static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height) * 4;
    return sprite.width > 0 && sprite.height > 0 && sprite.rgba.size() >= expected;
}

int pageSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(kLargestSide, static_cast<int>(largest));
}

}  // namespace

PictureAtlas::PictureAtlas() : page_(pageSide()) {
    // With a side of 0 texture_ stays 0, and place then refuses every picture, which sends sprites
    // to their own textures.
    if (page_.side() > 0)
        texture_ = TextureCache::upload(page_.side(), page_.side(), nullptr);
}

PictureAtlas::~PictureAtlas() {
    if (texture_)
        glDeleteTextures(1, &texture_);
}

AtlasRegion PictureAtlas::place(int width, int height, const std::uint8_t* rgba) {
    ShelfPacker::Spot spot;
    if (!texture_ || !page_.reserve(width + 2 * kFrame, height + 2 * kFrame, spot))
        return {0, {}, {}};
    const std::vector<std::uint8_t> pixels = framed(width, height, rgba);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, width + 2 * kFrame, height + 2 * kFrame,
                    GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const float side = static_cast<float>(page_.side());
    // The frame is left out of the region: a 30 by 30 picture reserved at (0, 0) on a 2048 page
    // takes 32 by 32 texels, but starts at 1/2048 and spans 30/2048.
    return {
        texture_,
        {static_cast<float>(spot.x + kFrame) / side, static_cast<float>(spot.y + kFrame) / side},
        {static_cast<float>(width) / side, static_cast<float>(height) / side}};
}

AtlasRegion PictureAtlas::pin(int width, int height, const std::uint8_t* rgba) {
    const AtlasRegion region = place(width, height, rgba);
    page_.keep();
    return region;
}

AtlasRegion PictureAtlas::sprite(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!hasPixels(*sprite))
        return {0, {}, {}};
    const auto known = entries_.find(sprite.get());
    if (known != entries_.end()) {
        // The key is a bare address that a later sprite can reuse; an expired pointer locks to
        // null and so never matches.
        if (known->second.sprite.lock() == sprite)
            return known->second.region;
        // A new sprite where a gone one was.
        holes_ = holes_ || known->second.region.texture == texture_;
    }
    AtlasRegion region = place(sprite->width, sprite->height, sprite->rgba.data());
    if (!region.texture) {
        // Room comes back at the end of the frame, while nothing drawn waits on the old places.
        compactWanted_ = holes_;
        region = {ownTextures_.texture(sprite), {}, {1, 1}};
    }
    // A sprite in its own texture is remembered too, so later calls return it without trying the
    // page again.
    entries_[sprite.get()] = {sprite, region};
    return region;
}

void PictureAtlas::dropUnused() {
    std::erase_if(entries_, [this](const auto& item) {
        if (!item.second.sprite.expired())
            return false;
        holes_ = holes_ || item.second.region.texture == texture_;
        return true;
    });
    ownTextures_.dropUnused();
    if (compactWanted_)
        compact();
}

void PictureAtlas::compact() {
    page_.restart();
    holes_ = compactWanted_ = false;
    for (auto& [key, entry] : entries_) {
        const std::shared_ptr<const engine::Sprite> held = entry.sprite.lock();
        // Sprites with their own texture stay there, even when the page has gained room.
        if (!held || entry.region.texture != texture_)
            continue;
        entry.region = place(held->width, held->height, held->rgba.data());
        // The map's order can differ from that of first placement, so a picture that fitted before
        // is not assured of room now.
        if (!entry.region.texture)
            entry.region = {ownTextures_.texture(held), {}, {1, 1}};
    }
}

}  // namespace render
