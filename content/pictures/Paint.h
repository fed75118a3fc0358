#pragma once

#include "content/pictures/Colour.h"
#include "content/pictures/Shape.h"

namespace pictures {

// What fills a shape: one colour, a straight gradient between two points, or a round gradient
// from a centre outward (a lit spot on a ball or a glow).
class Paint {
public:
    Paint(Colour colour) : from_(colour), to_(colour) {}  // a plain colour is a paint
    static Paint linear(Point from, Colour fromColour, Point to, Colour toColour);
    static Paint radial(Point centre, float radius, Colour inner, Colour outer);
    // A round body lit from the upper left: light on the lit side, darker away from it.
    static Paint shaded(Point centre, float radius, Colour base);

    Colour at(Point p) const;

private:
    enum class Kind { Plain, Linear, Radial };
    Paint(Kind kind, Point a, Point b, float radius, Colour from, Colour to)
        : kind_(kind), a_(a), b_(b), radius_(radius), from_(from), to_(to) {}

    Kind kind_ = Kind::Plain;
    Point a_, b_;
    float radius_ = 1;
    Colour from_, to_;
};

}  // namespace pictures
