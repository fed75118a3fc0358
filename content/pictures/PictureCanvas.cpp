/*
 * Rasterises shapes into a float buffer and converts it to an 8-bit sprite. A view of origin and
 * scale maps drawing units to pixels, and each fill uses the view set at that moment, so changing
 * it leaves earlier fills as they are. Colours arrive straight, are stored premultiplied while
 * blending, and are divided by alpha again on conversion.
 */
#include "content/pictures/PictureCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pictures {

PictureCanvas::PictureCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

void PictureCanvas::setView(Point origin, float scale) {
    // The origin is in pixels, not drawing units. The scale must be above 0, because filling
    // divides by it.
    origin_ = origin;
    scale_ = scale;
}

void PictureCanvas::fill(const Shape& shape, const Paint& paint) {
    if (!shape.distance)
        return;
    // The pixels the bounds cover, with one pixel of margin for the soft edge, cut to the
    // picture (in floats first, so far-off shapes cannot overflow the conversion).
    const auto span = [this](float from, float to, float origin, int size) {
        const auto cut = [size](float pixel) {
            return static_cast<int>(std::clamp(pixel, 0.0f, static_cast<float>(size)));
        };
        return std::pair{cut(std::floor(origin + from * scale_) - 1),
                         cut(std::ceil(origin + to * scale_) + 1)};
    };
    const auto [x0, x1] = span(shape.left, shape.right, origin_.x, width_);
    const auto [y0, y1] = span(shape.top, shape.bottom, origin_.y, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Samples the pixel's centre, taken back through the view into the units that the
            // shape and paint work in.
            const Point p{(static_cast<float>(x) + 0.5f - origin_.x) / scale_,
                          (static_cast<float>(y) + 0.5f - origin_.y) / scale_};
            const float pixelDistance = shape.distance(p) * scale_;
            // The distance is negative inside the shape. An edge through the pixel's centre gives
            // half coverage, and half a pixel inward gives full coverage.
            const float coverage = std::clamp(0.5f - pixelDistance, 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            const Colour c = paint.at(p);
            const float alpha = c.a * coverage;
            float* out = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                   static_cast<std::size_t>(x)) *
                                  4];
            out[0] = c.r * alpha + out[0] * (1 - alpha);
            out[1] = c.g * alpha + out[1] * (1 - alpha);
            out[2] = c.b * alpha + out[2] * (1 - alpha);
            out[3] = alpha + out[3] * (1 - alpha);
        }
    }
}

void PictureCanvas::outlined(const Shape& shape, const Paint& paint, float width) {
    // The grown ink shape goes underneath, so a see-through paint would let ink show through the
    // whole body, not just round it.
    fill(grown(shape, width), kInk);
    fill(shape, paint);
}

std::shared_ptr<engine::Sprite> PictureCanvas::toSprite(std::string name) const {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->width = width_;
    sprite->height = height_;
    sprite->rgba.resize(pixels_.size());
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float alpha = pixels_[i + 3];
        // Fully transparent pixels have no colour to recover and become zero instead of dividing
        // by zero.
        const float unpremultiply = alpha > 0 ? 1.0f / alpha : 0.0f;
        for (std::size_t k = 0; k < 3; ++k)
            sprite->rgba[i + k] = byte(pixels_[i + k] * unpremultiply);
        sprite->rgba[i + 3] = byte(alpha);
    }
    return sprite;
}

}  // namespace pictures
