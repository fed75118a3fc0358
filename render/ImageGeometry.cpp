/*
 * Builds the triangle lists for UI pictures: whole, partly filled, or cut into nine slices. Filled
 * shapes are worked out in shares of the rectangle, 0 to 1 from its lower left, and turned into
 * screen positions and texture coordinates together, so a partial fill crops the picture instead
 * of squeezing it. Mirroring and turning work afterwards on the finished corners and move
 * positions only, leaving the texture coordinates as they are.
 */
#include "render/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kPi = 3.14159265f;

struct Sweep {
    engine::Vec2 centre;  // as a share of the rectangle
    float startAngle;     // radians, counter-clockwise from +x
    float span;           // radians swept clockwise at fill 1
};

// Shares count y upwards and v counts downwards, so share y = 0, the bottom edge, gets v = 1.
UiCorner cornerAt(const engine::Rect& r, engine::Vec2 share) {
    return {{r.min.x + share.x * r.size.x, r.min.y + share.y * r.size.y}, {share.x, 1 - share.y}};
}

// Corners run lower left, upper left, upper right, lower right: clockwise on the screen, as in the
// sweeps and the slices.
void addBox(std::vector<UiCorner>& out, const engine::Rect& r, engine::Vec2 lo, engine::Vec2 hi) {
    const UiCorner a = cornerAt(r, lo), b = cornerAt(r, {lo.x, hi.y});
    const UiCorner c = cornerAt(r, hi), d = cornerAt(r, {hi.x, lo.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre (in shares of the rectangle) leaves the unit square.
engine::Vec2 edgePoint(engine::Vec2 centre, float angle) {
    const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
    // The ray meets up to two sides of the square ahead of it; the smallest t is the one it
    // reaches first.
    float t = 1e9f;
    if (dir.x > 1e-6f)
        t = std::min(t, (1 - centre.x) / dir.x);
    // The small threshold matters for rays along a side. From centre (0, 0) straight up, rounding
    // can make dir.x a tiny negative number; without the threshold t would be 0 and the point
    // would fall back onto the centre.
    if (dir.x < -1e-6f)
        t = std::min(t, -centre.x / dir.x);
    if (dir.y > 1e-6f)
        t = std::min(t, (1 - centre.y) / dir.y);
    if (dir.y < -1e-6f)
        t = std::min(t, -centre.y / dir.y);
    return {std::clamp(centre.x + dir.x * t, 0.0f, 1.0f),
            std::clamp(centre.y + dir.y * t, 0.0f, 1.0f)};
}

// How far clockwise from the start angle a point lies, in [0, 2π).
float clockwiseFrom(float start, engine::Vec2 centre, engine::Vec2 p) {
    const float angle = std::atan2(p.y - centre.y, p.x - centre.x);
    // Radial 360 starts at -π/2. The lower left corner lies at -3π/4, which gives π/4; the upper
    // left lies at 3π/4, which gives -5π/4 and, after one turn, 3π/4.
    float d = start - angle;
    while (d < 0)
        d += 2 * kPi;
    while (d >= 2 * kPi)
        d -= 2 * kPi;
    return d;
}

void addSweep(std::vector<UiCorner>& out, const engine::Rect& r, const Sweep& sweep, float amount) {
    const float end = sweep.span * amount;
    // The boundary bends only at the corners, so a fan through the corners inside the sweep is
    // exact.
    std::vector<float> stops{0};
    // Half of a radial 360 ends at π, so the stops are 0, π/4, 3π/4 and π: three triangles that
    // cover the left half.
    for (engine::Vec2 corner : {engine::Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        // A corner that is the centre itself has no direction from it.
        if (corner == sweep.centre)
            continue;
        const float d = clockwiseFrom(sweep.startAngle, sweep.centre, corner);
        if (d > 1e-5f && d < end)
            stops.push_back(d);
    }
    stops.push_back(end);
    std::sort(stops.begin(), stops.end());
    const UiCorner centre = cornerAt(r, sweep.centre);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const engine::Vec2 a = edgePoint(sweep.centre, sweep.startAngle - stops[i]);
        const engine::Vec2 b = edgePoint(sweep.centre, sweep.startAngle - stops[i + 1]);
        out.insert(out.end(), {centre, cornerAt(r, a), cornerAt(r, b)});
    }
}

}  // namespace

std::vector<UiCorner> imageTriangles(const engine::Rect& screen, engine::ImageType type,
                                     engine::FillMethod method, float fillAmount) {
    std::vector<UiCorner> out;
    // Types other than Filled ignore both the method and the amount.
    if (type != engine::ImageType::Filled) {
        addBox(out, screen, {0, 0}, {1, 1});
        return out;
    }
    const float amount = engine::clamp01(fillAmount);
    if (amount <= 0)
        return out;
    switch (method) {
        case engine::FillMethod::Horizontal:
            addBox(out, screen, {0, 0}, {amount, 1});
            break;
        case engine::FillMethod::Vertical:
            addBox(out, screen, {0, 0}, {1, amount});
            break;
        case engine::FillMethod::Radial90:
            addSweep(out, screen, {{0, 0}, kPi / 2, kPi / 2}, amount);
            break;
        case engine::FillMethod::Radial180:
            addSweep(out, screen, {{0.5f, 0}, kPi, kPi}, amount);
            break;
        case engine::FillMethod::Radial360:
            addSweep(out, screen, {{0.5f, 0.5f}, -kPi / 2, 2 * kPi}, amount);
            break;
    }
    return out;
}

std::vector<UiCorner> slicedTriangles(const engine::Rect& screen, const SliceBorder& border,
                                      bool fillCenter) {
    // With a border of 20 in a rectangle 30 wide and 100 high the side is 15, so the middle column
    // has no width and is skipped below.
    const float side =
        std::max(0.0f, std::min({border.screen, screen.size.x / 2, screen.size.y / 2}));
    const float xs[4] = {screen.min.x, screen.min.x + side, screen.max().x - side, screen.max().x};
    const float ys[4] = {screen.min.y, screen.min.y + side, screen.max().y - side, screen.max().y};
    // v = 0 is the picture's top row, which is drawn at the top (largest y).
    const float us[4] = {0, border.uvShare.x, 1 - border.uvShare.x, 1};
    const float vs[4] = {1, 1 - border.uvShare.y, border.uvShare.y, 0};
    std::vector<UiCorner> out;
    // Nine pieces of two triangles each, 54 corners at most.
    out.reserve(54);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1)
                continue;
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            const UiCorner a{{xs[column], ys[row]}, {us[column], vs[row]}};
            const UiCorner b{{xs[column], ys[row + 1]}, {us[column], vs[row + 1]}};
            const UiCorner c{{xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]}};
            const UiCorner d{{xs[column + 1], ys[row]}, {us[column + 1], vs[row]}};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    }
    return out;
}

void mirrorCorners(std::vector<UiCorner>& corners, const engine::Rect& screen, engine::Vec2 scale) {
    // Mirroring x gives 2 · middle - x: in a rectangle from 10 to 30, 10 becomes 30. Flipping just
    // one axis also reverses the winding of the triangles.
    const engine::Vec2 twice = screen.center() * 2;
    for (UiCorner& corner : corners) {
        if (scale.x < 0)
            corner.position.x = twice.x - corner.position.x;
        if (scale.y < 0)
            corner.position.y = twice.y - corner.position.y;
    }
}

void rotateCorners(std::vector<UiCorner>& corners, engine::Vec2 centre, float radians) {
    if (radians == 0)
        return;
    const float c = std::cos(radians), s = std::sin(radians);
    for (UiCorner& corner : corners) {
        const engine::Vec2 d = corner.position - centre;
        corner.position = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
    }
}

}  // namespace render
