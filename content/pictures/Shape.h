#pragma once

#include <functional>
#include <vector>

namespace pictures {

// A point in drawing units (a canvas maps them to pixels); y grows downward.
struct Point {
    float x = 0, y = 0;
};

// A filled region given by its signed distance: negative inside, positive outside, in drawing
// units. The bounds enclose the region, so a canvas only visits the pixels near it.
struct Shape {
    float left = 0, top = 0, right = 0, bottom = 0;
    std::function<float(Point)> distance;
};

Shape circle(Point centre, float radius);
// An ellipse with radii rx, ry, turned by `angle` radians (clockwise on screen).
Shape ellipse(Point centre, float rx, float ry, float angle = 0);
Shape roundedRect(Point topLeft, Point bottomRight, float radius);
// A polygon of any winding; self-crossing outlines fill by the even-odd rule.
Shape polygon(std::vector<Point> corners);
// A stroke from a to b with round ends.
Shape segment(Point a, Point b, float width);
// A band of the given width centred on a circle.
Shape ring(Point centre, float radius, float width);
// The shape widened on every side, for outlines and rims.
Shape grown(Shape shape, float by);
// Where both shapes are.
Shape intersection(Shape a, Shape b);

}  // namespace pictures
