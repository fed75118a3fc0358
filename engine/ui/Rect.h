#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

inline Vec2 scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// An axis-aligned rectangle: min corner and size. Contains its min edges, not its max edges, so
// two widgets that share an edge never both contain a point on it.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    // Whether the rectangles share some area, or come closer than `gap`; touching edges do not
    // overlap.
    bool overlaps(const Rect& other, float gap = 0) const {
        return min.x < other.max().x + gap && other.min.x < max().x + gap &&
               min.y < other.max().y + gap && other.min.y < max().y + gap;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a rect transform lies on screen: its own rectangle in local units (origin at its pivot)
// and the mapping screen = origin + scale * local. UI rectangles are never rotated.
struct RectFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect local;

    Vec2 toScreen(Vec2 p) const { return origin + scaled(scale, p); }
    // Empty when a scale of zero collapses the rectangle.
    std::optional<Vec2> toLocal(Vec2 screen) const {
        if (scale.x == 0 || scale.y == 0)
            return std::nullopt;
        return Vec2{(screen.x - origin.x) / scale.x, (screen.y - origin.y) / scale.y};
    }
    bool containsScreenPoint(Vec2 screen) const {
        const auto p = toLocal(screen);
        return p && local.contains(*p);
    }
    // The screen rectangle, corners sorted, so a flipped (negative) scale still gives a rectangle.
    Rect screenRect() const {
        const Vec2 a = toScreen(local.min);
        const Vec2 b = toScreen(local.max());
        const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
        const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        return {lo, hi - lo};
    }
};

}  // namespace engine
