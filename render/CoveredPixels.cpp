#include "render/CoveredPixels.h"

#include <algorithm>
#include <cmath>

namespace render {

std::optional<PixelRect> pixelsInside(const engine::Rect& area, engine::Vec2 scale, int margin) {
    // Pixel i is drawn by a shape when its centre, i + 0.5, lies inside: i from ceil(lo - 0.5).
    const auto first = [](float lo) { return static_cast<int>(std::ceil(lo - 0.5f)); };
    const int x0 = first(area.min.x * scale.x) + margin;
    const int y0 = first(area.min.y * scale.y) + margin;
    const int x1 = first(area.max().x * scale.x) - margin;
    const int y1 = first(area.max().y * scale.y) - margin;
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The edges of the framebuffer and of every covered rectangle along one axis, in order.
std::vector<int> cutsAlong(int extent, const std::vector<PixelRect>& covered, bool across) {
    std::vector<int> cuts{0, extent};
    for (const PixelRect& r : covered) {
        const int lo = across ? r.x : r.y, size = across ? r.width : r.height;
        cuts.push_back(std::clamp(lo, 0, extent));
        cuts.push_back(std::clamp(lo + size, 0, extent));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

bool coversPoint(const std::vector<PixelRect>& covered, int x, int y) {
    return std::any_of(covered.begin(), covered.end(), [x, y](const PixelRect& r) {
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    });
}

}  // namespace

std::vector<PixelRect> uncoveredParts(int width, int height,
                                      const std::vector<PixelRect>& covered) {
    if (width <= 0 || height <= 0)
        return {};
    const std::vector<int> xs = cutsAlong(width, covered, true);
    const std::vector<int> ys = cutsAlong(height, covered, false);
    std::vector<PixelRect> parts;
    // Row by row of the grid the cuts make, runs of open cells; a run just like the one below it
    // grows that one upwards.
    std::vector<PixelRect> below;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        std::vector<PixelRect> runs;
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            if (coversPoint(covered, xs[column], ys[row]))
                continue;
            if (!runs.empty() && runs.back().x + runs.back().width == xs[column])
                runs.back().width = xs[column + 1] - runs.back().x;
            else
                runs.push_back(
                    {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
        }
        std::vector<PixelRect> next;
        for (PixelRect run : runs) {
            const auto same = std::find_if(below.begin(), below.end(), [&run](const PixelRect& b) {
                return b.x == run.x && b.width == run.width && b.y + b.height == run.y;
            });
            if (same != below.end()) {
                run.height += run.y - same->y;
                run.y = same->y;
                below.erase(same);
            }
            next.push_back(run);
        }
        parts.insert(parts.end(), below.begin(), below.end());
        below = std::move(next);
    }
    parts.insert(parts.end(), below.begin(), below.end());
    return parts;
}

}  // namespace render
