/*
 * Blends colours part by part, alpha included and t unclamped; the white and black helpers give
 * their target the input's own alpha, so highlights and shadows leave transparency unchanged.
 */
#include "content/pictures/Colour.h"

namespace pictures {

Colour mix(Colour from, Colour to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Colour lighter(Colour colour, float t) {
    return mix(colour, {1, 1, 1, colour.a}, t);
}

Colour darker(Colour colour, float t) {
    return mix(colour, {0, 0, 0, colour.a}, t);
}

Colour withAlpha(Colour colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace pictures
