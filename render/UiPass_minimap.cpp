// The minimap: the island from above and the shown markers, drawn over the minimap's picture
// (the open sea) and kept inside its rectangle.
#include <cmath>

#include "content/scenes/gameplay/MinimapView.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/RectTransform.h"
#include "game/world/MinimapMarker.h"
#include "render/MinimapGeometry.h"
#include "render/UiPass.h"

namespace render {

namespace {

// Mark sizes as shares of the map's height.
constexpr float kPlayerMark = 0.2f, kPlaceMark = 0.07f;
// Added to a mark's own share to get the darker shape laid beneath it. On a map 200 units high a
// place is a 14 unit square over an 18 unit one, and the player, whose share grows by three rims,
// is 40 over 52.
constexpr float kRim = 0.02f;
constexpr engine::Color kRimColour{0.1f, 0.08f, 0.06f, 1};
constexpr engine::Color kPlayerColour{1, 1, 1, 1};
constexpr engine::Color kPlaceColour{0.95f, 0.3f, 0.15f, 1};

// The sea's height is the water's, as the world pass draws it.
float seaLevelOf(const engine::Scene& scene) {
    // Stays 0 when no object is named Water, the same level the world pass falls back to.
    float level = 0;
    scene.visit([&level](engine::Object& o) {
        if (o.name() != "Water")
            return false;
        level = o.transform().position().y;
        return true;
    });
    return level;
}

bool isPlayer(const engine::Object& object) {
    return object.tag() == "Player";
}

}  // namespace

// The picture is made once and kept for as long as islandSource_ still refers to its terrain, so
// the search and the upload are not repeated each frame. Returns null when the scene has no
// terrain, and then no island is drawn.
const engine::Terrain* UiPass::islandTerrain(const engine::Engine& engine) {
    if (const engine::Terrain* known = islandSource_.get())
        return known;
    const engine::Terrain* terrain = engine.findOfType<engine::Terrain>();
    if (!terrain)
        return nullptr;
    const MapPicture picture = islandPicture(*terrain, seaLevelOf(terrain->object().scene()));
    // Zero means no picture was uploaded yet. An earlier terrain's texture has to go before its
    // handle is overwritten, or it could no longer be freed.
    if (island_)
        glDeleteTextures(1, &island_);
    island_ = TextureCache::upload(picture.width, picture.height, picture.rgba.data());
    islandSource_ = terrain;
    return terrain;
}

// Turns canvas units into viewport pixels and adds the viewport's own corner. With a canvas 800
// wide on a viewport 1200 wide the scale is 1.5, so a left edge at 101 becomes pixel 151 and a
// width of 101 becomes 152.
void UiPass::clipTo(const engine::Rect& canvasRect) {
    const float sx = static_cast<float>(viewport_[2]) / canvasSize_.x;
    const float sy = static_cast<float>(viewport_[3]) / canvasSize_.y;
    const auto x = static_cast<GLint>(std::floor(canvasRect.min.x * sx)) + viewport_[0];
    const auto y = static_cast<GLint>(std::floor(canvasRect.min.y * sy)) + viewport_[1];
    const auto w = static_cast<GLsizei>(std::ceil(canvasRect.size.x * sx));
    const auto h = static_cast<GLsizei>(std::ceil(canvasRect.size.y * sy));
    clip_ = PixelRect{x, y, w, h};
}

void UiPass::unclip() {
    clip_.reset();
}

void UiPass::addMinimap(const MinimapView& view, const engine::RectTransform& rect) {
    const auto screen = rect.screenRect();
    const CameraLens* lens = view.camera.get();
    if (!screen || !lens || !lens->orthographic || lens->orthographicSize <= 0)
        return;
    const engine::Transform& eye = lens->object().transform();
    const MinimapProjection map(eye.position(), eye.right(), eye.up(), lens->orthographicSize,
                                *screen);
    // What was queued before the map must go out first, or it would be cut to the map's rectangle
    // too.
    flush();
    clipTo(*screen);
    const engine::Engine& engine = view.engine();
    if (const engine::Terrain* terrain = islandTerrain(engine)) {
        addCorners(imageTriangles(terrainOnMap(*terrain, map), engine::ImageType::Simple,
                                  engine::FillMethod::Horizontal, 1),
                   engine::Color::white(), {island_, {}, {1, 1}});
    }
    const float side = screen->size.y;
    const MinimapMarker* player = nullptr;
    for (const MinimapMarker* marker : engine.findAllOfType<MinimapMarker>()) {
        if (marker->hidden())
            continue;
        if (isPlayer(marker->object())) {
            player = marker;
            continue;
        }
        const engine::Vec2 spot = map.toScreen(marker->object().transform().position());
        // The rim is a larger square queued before the coloured one, so only its border stays
        // visible.
        addCorners(placeSquare(spot, side * (kPlaceMark + kRim)), kRimColour, white_);
        addCorners(placeSquare(spot, side * kPlaceMark), kPlaceColour, white_);
    }
    // The player's mark goes over the places it stands near.
    if (player) {
        const engine::Transform& at = player->object().transform();
        const engine::Vec2 spot = map.toScreen(at.position());
        const engine::Vec2 heading = map.direction(at.forward());
        addCorners(headingTriangle(spot, heading, side * (kPlayerMark + 3 * kRim)), kRimColour,
                   white_);
        addCorners(headingTriangle(spot, heading, side * kPlayerMark), kPlayerColour, white_);
    }
    // The marks have to be drawn while the clip is still set, so this comes before unclip.
    flush();
    unclip();
}

}  // namespace render
