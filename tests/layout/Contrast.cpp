/*
 * Measures how readable a text colour is over a stack of layers, as a contrast ratio from 1 to 21.
 * For several points in the text's area it composites the layers from bottom to top over black and
 * over white, blends the text on top and keeps the lowest ratio found. Sprites are sampled pixel
 * by pixel, including sliced borders and hollow middles.
 */
#include "tests/layout/Contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

// Undoes the sRGB curve, since luminance has to be summed from linear light. Channels are expected
// in 0 to 1.
float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(engine::Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The layer's colour at a point inside it: its tint times its sprite's pixel there.
engine::Color colourAt(const Layer& layer, engine::Vec2 point) {
    engine::Color c = layer.colour;
    const engine::Sprite* s = layer.sprite;
    // Without a usable sprite the layer counts as a flat area of its tint. The size check keeps
    // the pixel read below inside the buffer.
    if (!s || s->width <= 0 || s->height <= 0 ||
        s->rgba.size() < static_cast<std::size_t>(s->width * s->height * 4))
        return c;
    const bool sliced = layer.slice > 0 && s->border > 0;
    bool inMiddle = true;
    // Maps a distance along one axis to a sprite pixel. Unsliced it is plain stretching. Sliced,
    // the ends keep their border and the middle stretches: with size 100, slice 20, border 8 and
    // 32 pixels, 10 maps to 4, 50 to 16 and 95 to 30.
    const auto texel = [&](float from, float size, int pixels) {
        if (!sliced)
            return from / size * static_cast<float>(pixels);
        // Capped at half the size so that the two ends cannot overlap.
        const float edge = std::min(layer.slice, size / 2);
        const auto border = static_cast<float>(s->border);
        if (from < edge) {
            inMiddle = false;
            return from / edge * border;
        }
        if (size - from < edge) {
            inMiddle = false;
            return static_cast<float>(pixels) - (size - from) / edge * border;
        }
        const float middle = size - 2 * edge;
        return border + (from - edge) / middle * (static_cast<float>(pixels) - 2 * border);
    };
    const float u = texel(point.x - layer.rect.min.x, layer.rect.size.x, s->width);
    // Rows run from the top; the screen's y runs up.
    const float v = texel(layer.rect.max().y - point.y, layer.rect.size.y, s->height);
    // Both axes must have been mapped by now: the flag stays true only if neither fell into a
    // border, so the frame of a hollow layer is still drawn.
    if (sliced && inMiddle && layer.hollow)
        return {0, 0, 0, 0};
    // A point on the far edge maps to the full width, one past the last pixel, so it is pulled
    // back: 32 becomes 31.
    const int x = std::clamp(static_cast<int>(u), 0, s->width - 1);
    const int y = std::clamp(static_cast<int>(v), 0, s->height - 1);
    const std::uint8_t* p = &s->rgba[static_cast<std::size_t>((y * s->width + x) * 4)];
    return {c.r * p[0] / 255.0f, c.g * p[1] / 255.0f, c.b * p[2] / 255.0f, c.a * p[3] / 255.0f};
}

// The ground below is taken as opaque, so the result has alpha 1.
engine::Color over(engine::Color top, engine::Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

bool contains(const engine::Rect& r, engine::Vec2 p) {
    return p.x >= r.min.x && p.y >= r.min.y && p.x <= r.max().x && p.y <= r.max().y;
}

}  // namespace

// The order of the colours does not matter. Equal colours give 1, and black against white gives
// 1.05 / 0.05 = 21.
float ratio(engine::Color a, engine::Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float worstUnder(engine::Color text, const engine::Rect& where, const std::vector<Layer>& under) {
    // 21 is the highest possible ratio, so the first measurement can only lower it or leave it.
    float worst = 21;
    const engine::Vec2 points[] = {
        where.center(),
        where.min + engine::Vec2{where.size.x * 0.25f, where.size.y * 0.25f},
        where.min + engine::Vec2{where.size.x * 0.75f, where.size.y * 0.25f},
        where.min + engine::Vec2{where.size.x * 0.25f, where.size.y * 0.75f},
        where.min + engine::Vec2{where.size.x * 0.75f, where.size.y * 0.75f},
    };
    for (const engine::Vec2 point : points) {
        // What lies behind see-through layers is unknown, so both extremes are tried. White text
        // with no layers under it gets 21 on black but 1 on white, and the result is 1.
        for (const engine::Color world : {engine::Color{0, 0, 0, 1}, engine::Color{1, 1, 1, 1}}) {
            engine::Color ground = world;
            // The vector must list the lowest layer first, as each one is blended over what has
            // been gathered so far.
            for (const Layer& layer : under)
                if (contains(layer.rect, point))
                    ground = over(colourAt(layer, point), ground);
            worst = std::min(worst, ratio(over(text, ground), ground));
        }
    }
    return worst;
}

}  // namespace contrast
