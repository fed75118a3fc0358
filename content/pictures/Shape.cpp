/*
 * Builds shapes as a bounding box plus a function that measures signed distance from a point. The
 * builders capture their numbers by value, so a returned shape doesn't depend on the arguments
 * living on. Combined shapes wrap the functions of their inputs and adjust the boxes to match,
 * which lets them be nested. A box must not be smaller than its region, since pixels outside it
 * may go unvisited.
 */
#include "content/pictures/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pictures {

namespace {

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Projects p onto the line through a and b and clamps t to the ends, which is what gives strokes
// round ends. Equal ends would divide by zero, so t stays 0 and the result is the distance to a.
float segmentDistance(Point p, Point a, Point b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float lengthSquared = abx * abx + aby * aby;
    const float t =
        lengthSquared > 0
            ? std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSquared, 0.0f, 1.0f)
            : 0.0f;
    return length(p.x - a.x - abx * t, p.y - a.y - aby * t);
}

}  // namespace

Shape circle(Point centre, float radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
            [centre, radius](Point p) { return length(p.x - centre.x, p.y - centre.y) - radius; }};
}

Shape ellipse(Point centre, float rx, float ry, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // The larger radius on both axes bounds the ellipse at any angle, at the cost of a looser box.
    const float reach = std::max(rx, ry);
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach, [=](Point p) {
                const float dx = p.x - centre.x, dy = p.y - centre.y;
                const float u = dx * c + dy * s, v = -dx * s + dy * c;
                // A close estimate of the distance: the ellipse's implicit value over its gradient.
                const float k0 = length(u / rx, v / ry);
                const float k1 = length(u / (rx * rx), v / (ry * ry));
                // At the centre k0 and k1 are both 0, so the smaller radius replaces the undefined
                // quotient.
                return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
            }};
}

Shape roundedRect(Point topLeft, Point bottomRight, float radius) {
    const float cx = (topLeft.x + bottomRight.x) / 2, cy = (topLeft.y + bottomRight.y) / 2;
    // The half extents shrink by the radius and the distance gives it back: a box 20 wide with
    // radius 4 has hx = 6. The radius must not exceed half the shorter side, or an extent turns
    // negative.
    const float hx = (bottomRight.x - topLeft.x) / 2 - radius;
    const float hy = (bottomRight.y - topLeft.y) / 2 - radius;
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, [=](Point p) {
                const float qx = std::abs(p.x - cx) - hx, qy = std::abs(p.y - cy) - hy;
                return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                       std::min(std::max(qx, qy), 0.0f) - radius;
            }};
}

Shape polygon(std::vector<Point> corners) {
    Shape shape;
    if (corners.empty())
        return {0, 0, 0, 0, [](Point) { return 1e9f; }};
    shape.left = shape.right = corners[0].x;
    shape.top = shape.bottom = corners[0].y;
    for (const Point& c : corners) {
        shape.left = std::min(shape.left, c.x);
        shape.right = std::max(shape.right, c.x);
        shape.top = std::min(shape.top, c.y);
        shape.bottom = std::max(shape.bottom, c.y);
    }
    shape.distance = [corners = std::move(corners)](Point p) {
        float nearest = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            nearest = std::min(nearest, segmentDistance(p, a, b));
            // The unequal comparisons mean the edge spans p.y, so b.y - a.y is not zero in the
            // division; each crossing to the right of p flips inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
    return shape;
}

Shape segment(Point a, Point b, float width) {
    const float half = width / 2;
    return {std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
            std::max(a.y, b.y) + half, [=](Point p) { return segmentDistance(p, a, b) - half; }};
}

Shape ring(Point centre, float radius, float width) {
    const float reach = radius + width / 2;
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach, [=](Point p) {
                return std::abs(length(p.x - centre.x, p.y - centre.y) - radius) - width / 2;
            }};
}

Shape grown(Shape shape, float by) {
    return {shape.left - by, shape.top - by, shape.right + by, shape.bottom + by,
            [inner = std::move(shape.distance), by](Point p) { return inner(p) - by; }};
}

// Disjoint boxes give a result whose left passes its right or whose top passes its bottom, and
// which encloses nothing.
Shape intersection(Shape a, Shape b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom),
            [da = std::move(a.distance), db = std::move(b.distance)](Point p) {
                return std::max(da(p), db(p));
            }};
}

}  // namespace pictures
