/*
 * Builds an 8 by 8 opaque sprite by reserving its 256 bytes once and then appending the same four
 * channel bytes for each pixel.
 */
#include "content/pictures/PlainPicture.h"

namespace {

constexpr int kSide = 8;

}  // namespace

std::shared_ptr<engine::Sprite> plainPicture(std::string name, Rgb colour) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->width = kSide;
    sprite->height = kSide;
    sprite->rgba.reserve(kSide * kSide * 4);
    for (int i = 0; i < kSide * kSide; ++i)
        sprite->rgba.insert(sprite->rgba.end(), {colour.r, colour.g, colour.b, 255});
    return sprite;
}
