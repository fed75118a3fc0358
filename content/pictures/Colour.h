#pragma once

namespace pictures {

// A colour of our drawn pictures, straight (not premultiplied), each part from 0 to 1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0-255 parts, the way we pick them.
constexpr Colour rgb(int r, int g, int b, float alpha = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, alpha};
}

// `from` moved toward `to` by t (0: from, 1: to), alpha included.
Colour mix(Colour from, Colour to, float t);
// Toward white or black by t, for highlights and shadows.
Colour lighter(Colour colour, float t);
Colour darker(Colour colour, float t);
Colour withAlpha(Colour colour, float alpha);

}  // namespace pictures
