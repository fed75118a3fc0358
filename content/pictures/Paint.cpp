/*
 * Works out a fill's colour at a point in the shape's own units. Both gradients reduce the point
 * to a t from 0 to 1 and mix their two colours by it; a shaded body is just a radial gradient with
 * a shifted centre.
 */
#include "content/pictures/Paint.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Paint Paint::linear(Point from, Colour fromColour, Point to, Colour toColour) {
    return {Kind::Linear, from, to, 1, fromColour, toColour};
}

Paint Paint::radial(Point centre, float radius, Colour inner, Colour outer) {
    return {Kind::Radial, centre, centre, radius, inner, outer};
}

Paint Paint::shaded(Point centre, float radius, Colour base) {
    // For centre (32, 32) and radius 27 the light sits near (21.2, 19.9) and the gradient reaches
    // 40.5 units.
    const Point light{centre.x - radius * 0.4f, centre.y - radius * 0.45f};
    return radial(light, radius * 1.5f, lighter(base, 0.35f), darker(base, 0.4f));
}

Colour Paint::at(Point p) const {
    switch (kind_) {
        case Kind::Plain:
            return from_;
        case Kind::Linear: {
            const float dx = b_.x - a_.x, dy = b_.y - a_.y;
            const float lengthSquared = dx * dx + dy * dy;
            // Two equal end points give no direction, so the start colour is used and a division
            // by zero is avoided.
            const float t =
                lengthSquared > 0 ? ((p.x - a_.x) * dx + (p.y - a_.y) * dy) / lengthSquared : 0.0f;
            return mix(from_, to_, std::clamp(t, 0.0f, 1.0f));
        }
        case Kind::Radial: {
            const float t = std::hypot(p.x - a_.x, p.y - a_.y) / radius_;
            return mix(from_, to_, std::clamp(t, 0.0f, 1.0f));
        }
    }
    return from_;
}

}  // namespace pictures
