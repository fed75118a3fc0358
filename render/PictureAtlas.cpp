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

}  // namespace

PictureAtlas::PictureAtlas() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    side_ = std::min(kLargestSide, static_cast<int>(largest));
    if (side_ > 0)
        texture_ = TextureCache::upload(side_, side_, nullptr);
}

PictureAtlas::~PictureAtlas() {
    if (texture_)
        glDeleteTextures(1, &texture_);
}

bool PictureAtlas::reserve(int width, int height, int& x, int& y) {
    const int outerWidth = width + 2 * kFrame, outerHeight = height + 2 * kFrame;
    if (outerWidth > side_ || outerHeight > side_)
        return false;
    // The tightest shelf the picture fits without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= outerHeight && shelf.height * 2 <= outerHeight * 3 &&
            shelf.used + outerWidth <= side_ && (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + outerHeight > side_)
            return false;
        shelves_.push_back({top, outerHeight, 0});
        best = &shelves_.back();
    }
    x = best->used + kFrame;
    y = best->top + kFrame;
    best->used += outerWidth;
    return true;
}

AtlasRegion PictureAtlas::place(int width, int height, const std::uint8_t* rgba) {
    int x = 0, y = 0;
    if (!texture_ || !reserve(width, height, x, y))
        return {0, {}, {}};
    const std::vector<std::uint8_t> pixels = framed(width, height, rgba);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - kFrame, y - kFrame, width + 2 * kFrame,
                    height + 2 * kFrame, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const float side = static_cast<float>(side_);
    return {texture_,
            {static_cast<float>(x) / side, static_cast<float>(y) / side},
            {static_cast<float>(width) / side, static_cast<float>(height) / side}};
}

AtlasRegion PictureAtlas::pin(int width, int height, const std::uint8_t* rgba) {
    const AtlasRegion region = place(width, height, rgba);
    pinnedShelves_ = shelves_;
    return region;
}

AtlasRegion PictureAtlas::sprite(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!hasPixels(*sprite))
        return {0, {}, {}};
    const auto known = entries_.find(sprite.get());
    if (known != entries_.end()) {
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
    shelves_ = pinnedShelves_;
    holes_ = compactWanted_ = false;
    for (auto& [key, entry] : entries_) {
        const std::shared_ptr<const engine::Sprite> held = entry.sprite.lock();
        if (!held || entry.region.texture != texture_)
            continue;
        entry.region = place(held->width, held->height, held->rgba.data());
        if (!entry.region.texture)
            entry.region = {ownTextures_.texture(held), {}, {1, 1}};
    }
}

}  // namespace render
