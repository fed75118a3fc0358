/*
 * Paints the island as a picture from the terrain's height samples, and works out where that
 * picture and the marks over it fall on a minimap. The ground and its dark rim are painted first
 * and the shallows last, because the shallows tell ground from water by the alpha already written.
 * World points reach the map through one projection, which also places the picture's rectangle, so
 * marks and picture line up. The mark shapes are built in screen space, from a place and heading
 * already projected.
 */
#include "render/MinimapGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Terrain.h"
#include "render/TerrainMesh.h"

namespace render {

namespace {

constexpr std::uint8_t kShoreInk[4] = {45, 32, 26, 255};
// The shallows round the shore: light water, fading out over this many samples (metres on the
// island) into the open sea, which stays clear.
constexpr std::uint8_t kShallows[3] = {120, 214, 206};
constexpr int kShallowsReach = 14;
constexpr float kShallowsAlpha = 0.8f;

// Clamped before the cast, since a float outside the byte's range has no defined result. The added
// half rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128.
std::uint8_t channel(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Steps from each water pixel to the nearest ground (eight ways round), out to the shallows'
// reach, then the light water laid on by that distance.
void shadeShallows(MapPicture& picture) {
    const int w = picture.width, h = picture.height;
    // The reach doubles as "not reached": a step is taken only when it lowers this value, so the
    // spread stops by itself after 13 steps.
    std::vector<int> steps(static_cast<std::size_t>(w) * h, kShallowsReach);
    std::vector<int> reached;
    for (int i = 0; i < w * h; ++i) {
        if (picture.rgba[static_cast<std::size_t>(i) * 4 + 3] > 0) {
            steps[static_cast<std::size_t>(i)] = 0;
            reached.push_back(i);
        }
    }
    // A breadth-first walk from all the ground at once. `reached` grows while it is read, so it is
    // walked by index; an iterator would not survive the reallocation. Pixels come in order of
    // distance, so the first value a pixel gets is its smallest and it is queued once.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const int at = reached[next], x = at % w, y = at / w;
        const int further = steps[static_cast<std::size_t>(at)] + 1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const auto n = static_cast<std::size_t>(ny * w + nx);
                if (further < steps[n]) {
                    steps[n] = further;
                    reached.push_back(static_cast<int>(n));
                }
            }
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == 0 || steps[i] >= kShallowsReach)
            continue;
        // One step out gives a share of 1 and alpha 204; thirteen steps out gives 1/13 and alpha
        // 16.
        const float share = 1 - static_cast<float>(steps[i] - 1) / (kShallowsReach - 1);
        std::copy(kShallows, kShallows + 3,
                  picture.rgba.begin() + static_cast<std::ptrdiff_t>(i) * 4);
        picture.rgba[i * 4 + 3] = channel(kShallowsAlpha * share);
    }
}

}  // namespace

// A view size of 50 on a rectangle 200 pixels high gives 2 pixels per unit. Zero or less gives a
// scale of 0, which puts every point on the centre instead of dividing by zero.
MinimapProjection::MinimapProjection(engine::Vec3 eye, engine::Vec3 right, engine::Vec3 up,
                                     float viewSize, const engine::Rect& screen)
    : eye_(eye),
      right_(right),
      up_(up),
      pixelsPerUnit_(viewSize > 0 ? screen.size.y / (2 * viewSize) : 0),
      centre_(screen.center()) {}

engine::Vec2 MinimapProjection::toScreen(engine::Vec3 world) const {
    const engine::Vec3 offset = world - eye_;
    return {centre_.x + offset.dot(right_) * pixelsPerUnit_,
            centre_.y + offset.dot(up_) * pixelsPerUnit_};
}

// The eye plays no part, as a direction has no place. One pointing straight up or down has no
// length on the map and comes back as the map's up.
engine::Vec2 MinimapProjection::direction(engine::Vec3 world) const {
    const engine::Vec2 onMap{world.dot(right_), world.dot(up_)};
    const float length = std::sqrt(onMap.x * onMap.x + onMap.y * onMap.y);
    return length > 1e-6f ? onMap * (1 / length) : engine::Vec2{0, 1};
}

MapPicture islandPicture(const engine::Terrain& terrain, float seaLevel) {
    MapPicture picture{terrain.columns(), terrain.rows(), {}};
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    // Reads off the grid take the edge's sample, so the grid's border is no shore.
    const auto land = [&](int column, int row) {
        return terrain.sampleHeight(column, row) > seaLevel;
    };
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            if (!land(column, row))
                continue;
            // The grid's far row is the picture's top row.
            const std::size_t at =
                (static_cast<std::size_t>(picture.height - 1 - row) * picture.width + column) * 4;
            // Only the four straight neighbours count: ground that touches water at a corner alone
            // is not rimmed.
            const bool shore = !land(column - 1, row) || !land(column + 1, row) ||
                               !land(column, row - 1) || !land(column, row + 1);
            if (shore) {
                std::copy(kShoreInk, kShoreInk + 4, picture.rgba.begin() + at);
                continue;
            }
            const Rgb colour = groundColour(terrain.sampleHeight(column, row) - seaLevel);
            picture.rgba[at] = channel(colour.r);
            picture.rgba[at + 1] = channel(colour.g);
            picture.rgba[at + 2] = channel(colour.b);
            picture.rgba[at + 3] = 255;
        }
    }
    shadeShallows(picture);
    return picture;
}

// Two opposite corners are enough while the map's axes run along the terrain's. Either may land
// left or lower, so the minimum and the absolute differences keep the size from going negative.
engine::Rect terrainOnMap(const engine::Terrain& terrain, const MinimapProjection& map) {
    const engine::Vec3 origin = terrain.origin();
    const engine::Vec2 a = map.toScreen(origin);
    const engine::Vec2 b = map.toScreen(origin + engine::Vec3{terrain.sizeX(), 0, terrain.sizeZ()});
    const engine::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {lo, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// With a size of 10 the tip lies 6 ahead of `at`, the back corners 4 behind and 4 to each side,
// and the notch 1.5 behind. `side` is the heading turned a quarter to the right.
std::vector<UiCorner> headingTriangle(engine::Vec2 at, engine::Vec2 heading, float size) {
    const engine::Vec2 side{heading.y, -heading.x};
    const engine::Vec2 tip = at + heading * (size * 0.6f);
    const engine::Vec2 back = at - heading * (size * 0.4f);
    const engine::Vec2 notch = at - heading * (size * 0.15f);
    const UiCorner point{tip, {0.5f, 0.5f}}, middle{notch, {0.5f, 0.5f}};
    return {point,  {back + side * (size * 0.4f), {0.5f, 0.5f}}, middle, point,
            middle, {back - side * (size * 0.4f), {0.5f, 0.5f}}};
}

std::vector<UiCorner> placeSquare(engine::Vec2 at, float size) {
    const float h = size / 2;
    const UiCorner a{{at.x - h, at.y - h}, {0, 1}}, b{{at.x - h, at.y + h}, {0, 0}};
    const UiCorner c{{at.x + h, at.y + h}, {1, 0}}, d{{at.x + h, at.y - h}, {1, 1}};
    return {a, b, c, a, c, d};
}

}  // namespace render
