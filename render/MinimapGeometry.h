#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "render/ImageGeometry.h"

namespace engine {
class Terrain;
}

namespace render {

// Where world points land in a minimap's screen rectangle, seen by a camera looking straight
// down: the camera's place is the rectangle's centre, its right and up directions run along
// the rectangle's sides, and its view size is half the rectangle's height in world units.
class MinimapProjection {
public:
    MinimapProjection(engine::Vec3 eye, engine::Vec3 right, engine::Vec3 up, float viewSize,
                      const engine::Rect& screen);

    engine::Vec2 toScreen(engine::Vec3 world) const;
    // A direction in the world (its height left out) as a unit direction on the map.
    engine::Vec2 direction(engine::Vec3 world) const;

private:
    engine::Vec3 eye_, right_, up_;
    float pixelsPerUnit_;
    engine::Vec2 centre_;
};

// The island seen from above, one pixel per height sample, rows from the terrain's far edge
// (greatest z) as pictures hold them: ground coloured by its height over the sea, a dark rim
// along the shore, light shallows round it fading out, and clear open water, so the map's sea
// shows through.
struct MapPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
MapPicture islandPicture(const engine::Terrain& terrain, float seaLevel);

// The screen rectangle the terrain covers on the map (the map's camera is never turned about
// the vertical, so the picture stays upright).
engine::Rect terrainOnMap(const engine::Terrain& terrain, const MinimapProjection& map);

// The player's mark: an arrowhead around `at` pointing along `heading` (a unit direction on the
// map), `size` pixels long, its back notched so the way it points reads at a glance. A marked
// place: a square of `size` pixels round `at`.
std::vector<UiCorner> headingTriangle(engine::Vec2 at, engine::Vec2 heading, float size);
std::vector<UiCorner> placeSquare(engine::Vec2 at, float size);

}  // namespace render
