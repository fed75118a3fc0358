/*
 * Turns a few measurements into filled polygons, strokes and gradients on a canvas. Slanted parts
 * are laid out in a frame along a line and converted to drawing points before they are filled.
 * Nothing is kept between calls; the result depends on the arguments and on the order of fills
 * within a call.
 */
#include "content/pictures/Sketch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pictures {

// The unit normal is the direction given a quarter turn, so v is measured in units while u is a
// fraction of the length. From (0, 0) to (10, 0), at(0.5, 2) gives (5, 2). With equal ends the
// normal is zero and the result is a for any u and v.
Point Axis::at(float u, float v) const {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    const float nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 0;
    return {a.x + dx * u + nx * v, a.y + dy * u + ny * v};
}

// Each input Point carries u in x and v in y, not a position.
std::vector<Point> Axis::points(std::initializer_list<Point> uv) const {
    std::vector<Point> out;
    out.reserve(uv.size());
    for (const Point& p : uv)
        out.push_back(at(p.x, p.y));
    return out;
}

// The fade spans the longer radius, so when the radii differ the white runs out at the far ends
// but still has some alpha at the short sides.
void drawGleam(PictureCanvas& canvas, Point centre, float rx, float ry, float alpha) {
    canvas.fill(
        ellipse(centre, rx, ry, -0.6f),
        Paint::radial(centre, std::max(rx, ry), rgb(255, 255, 255, alpha), rgb(255, 255, 255, 0)));
}

void drawLeaf(PictureCanvas& canvas, Point base, Point tip, float width, Colour colour) {
    const Axis axis{base, tip};
    const Shape leaf = polygon(axis.points({{0, 0},
                                            {0.2f, width * 0.42f},
                                            {0.5f, width * 0.5f},
                                            {0.8f, width * 0.3f},
                                            {1, 0},
                                            {0.8f, -width * 0.3f},
                                            {0.5f, -width * 0.5f},
                                            {0.2f, -width * 0.42f}}));
    canvas.outlined(leaf,
                    Paint::linear(axis.at(0.5f, width / 2), lighter(colour, 0.25f),
                                  axis.at(0.5f, -width / 2), darker(colour, 0.25f)),
                    1.0f);
    canvas.fill(segment(axis.at(0.05f, 0), axis.at(0.85f, 0), 0.8f), darker(colour, 0.35f));
}

void drawRock(PictureCanvas& canvas, Point centre, float size, Colour colour) {
    // Corners at uneven radii, so no two rocks look cut from one pattern.
    constexpr std::array<float, 7> kReach = {1.0f, 0.82f, 0.95f, 0.7f, 0.9f, 0.78f, 0.88f};
    std::vector<Point> corners;
    for (std::size_t i = 0; i < kReach.size(); ++i) {
        const float angle = static_cast<float>(i) * 6.2832f / static_cast<float>(kReach.size());
        // Widening x by 1.15 and flattening y by 0.8 makes the rock lie low: with size 10 the
        // first corner sits 11.5 to the right of the centre.
        corners.push_back({centre.x + std::cos(angle) * size * kReach[i] * 1.15f,
                           centre.y + std::sin(angle) * size * kReach[i] * 0.8f});
    }
    canvas.outlined(polygon(corners),
                    Paint::linear({centre.x - size, centre.y - size}, lighter(colour, 0.3f),
                                  {centre.x + size, centre.y + size}, darker(colour, 0.35f)));
    canvas.fill(polygon({{centre.x - size * 0.6f, centre.y - size * 0.25f},
                         {centre.x - size * 0.1f, centre.y - size * 0.6f},
                         {centre.x + size * 0.35f, centre.y - size * 0.45f},
                         {centre.x - size * 0.15f, centre.y - size * 0.1f}}),
                lighter(colour, 0.4f));
}

void drawFlame(PictureCanvas& canvas, Point base, float height) {
    // Three tongues inside one another, red outside to pale yellow at the heart.
    const struct {
        float scale;
        Colour colour;
    } layers[] = {
        {1.0f, rgb(225, 70, 25)}, {0.72f, rgb(250, 150, 30)}, {0.45f, rgb(255, 230, 120)}};
    for (const auto& layer : layers) {
        // The centre is raised by r, so each layer's circle rests on base. At height 20 the radii
        // are 6, 4.32 and 2.7, and the tips rise 20, 14.4 and 9.
        const float r = height * 0.3f * layer.scale;
        const Point centre{base.x, base.y - r};
        canvas.fill(circle(centre, r), layer.colour);
        canvas.fill(polygon({{centre.x - r * 0.97f, centre.y - r * 0.25f},
                             {base.x, base.y - height * layer.scale},
                             {centre.x + r * 0.97f, centre.y - r * 0.25f}}),
                    layer.colour);
    }
}

void drawStitches(PictureCanvas& canvas, Point a, Point b, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        // A stitch fills 0.2 to 0.7 of its slot: with count 4 the first runs from 0.05 to 0.175 of
        // the way. A count of zero or less draws nothing.
        const float t0 = (static_cast<float>(i) + 0.2f) / static_cast<float>(count);
        const float t1 = (static_cast<float>(i) + 0.7f) / static_cast<float>(count);
        canvas.fill(segment({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
                            {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, 0.9f),
                    colour);
    }
}

}  // namespace pictures
