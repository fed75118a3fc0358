#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/pictures/Paint.h"
#include "content/pictures/Shape.h"
#include "engine/core/Sprite.h"

namespace pictures {

// Where our pictures are drawn: shapes filled with anti-aliased edges and blended over what is
// there, starting from transparent. Shapes are given in drawing units; the view maps them to
// pixels, so one drawing serves a 64-pixel icon and a larger card alike. Anything outside the
// picture is clipped.
class PictureCanvas {
public:
    PictureCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Drawing point p lands on pixel origin + p * scale.
    void setView(Point origin, float scale);
    void fill(const Shape& shape, const Paint& paint);
    // The shape with a dark rim of the given width around it, the look of all our pictures.
    void outlined(const Shape& shape, const Paint& paint, float width = 1.5f);

    // The pixels as a sprite (straight RGBA, rows from the top).
    std::shared_ptr<engine::Sprite> toSprite(std::string name) const;

private:
    int width_, height_;
    Point origin_;
    float scale_ = 1;
    // Premultiplied RGBA, so blending is one multiply-add per part.
    std::vector<float> pixels_;
};

// The rim colour of outlined shapes.
inline constexpr Colour kInk = rgb(45, 32, 26);

}  // namespace pictures
