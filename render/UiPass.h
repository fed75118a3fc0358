#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "render/CoveredPixels.h"
#include "render/FontAtlas.h"
#include "render/GlProgram.h"
#include "render/ImageGeometry.h"
#include "render/OpaqueSprites.h"
#include "render/PictureAtlas.h"

namespace engine {
class Engine;
class Image;
class Log;
class Object;
class RectTransform;
class Terrain;
struct Color;
}  // namespace engine

class MinimapView;

namespace render {

// Every root canvas in draw order, each walked in hierarchy order (later siblings on top),
// skipping inactive objects and disabled widgets. Quads that share a texture go out in one draw.
// A minimap picture gets the island and its markers drawn over it, inside its rectangle.
// The canvases are walked before the world is drawn, so that the world need not be drawn where
// solid pictures will cover it.
class UiPass {
public:
    UiPass(engine::Log& log, const std::vector<std::string>& fontFiles);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Walks the canvases for a window of this size (their screens stretch over it) and lays out
    // what they show, ready to draw.
    void prepare(const engine::Engine& engine, int widthPixels, int heightPixels);
    // The window's pixels that the prepared canvases paint over with solid pictures.
    const std::vector<PixelRect>& covered() const { return covered_; }
    // The prepared canvases over whatever the framebuffer holds.
    void draw();
    // A short name on a dark plate, centred on a point of the viewport (pixels from its lower
    // left), for what the world marks (the item in reach).
    void drawLabel(const std::string& text, engine::Vec2 centre, float fontPixels);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    // A label's glyphs as last laid out, kept while the label shows the same text in the same
    // place at the same size: laying text out is most of the canvases' work.
    struct LaidText {
        std::string text;
        engine::Rect screen;
        // The size asked for and the least it may shrink to.
        float wanted = 0, least = 0;
        engine::TextAlignment alignment{};
        std::vector<UiCorner> corners;
        bool seen = false;
    };
    // A draw as the walk prepares it: its pictures' texture, the canvas whose screen it is in
    // (stretched over the window), the scissor box it is kept inside, if any.
    struct Step {
        GLuint texture = 0;
        engine::Vec2 canvas;
        std::optional<PixelRect> clip;
        std::vector<Vertex> vertices;
    };
    // One draw's vertices as last sent: a draw whose vertices are the same as the frame before
    // draws from the buffer as it stands.
    struct SentBatch {
        GLuint buffer = 0;
        std::vector<Vertex> vertices;
    };

    void drawTree(const engine::Object& object);
    void addImage(const engine::Image& image, const engine::RectTransform& rect);
    void addText(const engine::Text& text, const engine::RectTransform& rect);
    // The label's glyphs at the largest size from `wanted` down to `least` that its rectangle
    // holds.
    const std::vector<UiCorner>& laidOut(const engine::Text& text, const engine::Rect& screen,
                                         float wanted, float least);
    void dropUnseenTexts();
    void addMinimap(const MinimapView& view, const engine::RectTransform& rect);
    // The terrain the minimap shows; its picture is made when a terrain is first seen.
    const engine::Terrain* islandTerrain(const engine::Engine& engine);
    // Limits what is drawn next to a rectangle of the current canvas, or lifts the limit.
    void clipTo(const engine::Rect& canvasRect);
    void unclip();
    // The window's pixels that a picture drawn in full over this rectangle makes solid.
    void noteCovered(const engine::Image& image, const engine::Rect& screen, engine::Color colour,
                     const SliceBorder* slices);
    void addCorners(const std::vector<UiCorner>& corners, engine::Color colour,
                    const AtlasRegion& picture);
    void bindTexture(GLuint texture);
    // Ends the draw being gathered.
    void flush();
    // Sends the prepared draws from this one on.
    void send(std::size_t firstStep);

    GlProgram program_;
    GLint projection_, sampler_;
    std::vector<Step> steps_;
    std::size_t stepCount_ = 0;
    std::optional<PixelRect> clip_;
    std::vector<PixelRect> covered_;
    OpaqueSprites opaque_;
    std::vector<SentBatch> sent_;
    std::size_t nextBatch_ = 0;
    std::unordered_map<const engine::Text*, LaidText> texts_;
    FontAtlas atlas_;
    PictureAtlas pictures_;
    AtlasRegion white_, font_;
    // The font's own texture when it does not fit among the pictures.
    GLuint ownFont_ = 0;
    std::vector<Vertex> batch_;
    GLuint batchTexture_ = 0;
    // The current canvas's size and the viewport it stretches over, for clipping.
    engine::Vec2 canvasSize_;
    // The text size of the canvas being drawn.
    float textScale_ = 1;
    bool highContrast_ = false;
    // The see-through share of the group being drawn.
    float alpha_ = 1;
    GLint viewport_[4] = {0, 0, 0, 0};
    // The island picture of the minimap, made again when the terrain changes.
    engine::Ref<const engine::Terrain> islandSource_;
    GLuint island_ = 0;
};

}  // namespace render
