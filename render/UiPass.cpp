/*
 * Draws the UI in two stages, so that what it hides is known before anything is sent to GL.
 * prepare walks the root canvases and gathers coloured, textured triangles in a batch, which flush
 * closes into a step whenever the texture or the canvas changes; on the way it notes the pixels
 * that solid pictures cover. draw then sends the steps in order and drops cached pictures and
 * label layouts no longer in use. drawLabel takes the same path for a single name, but sends it at
 * once, using the viewport the last prepare set. Steps, vertex buffers and label layouts are
 * reused from frame to frame, so a UI that stays the same costs little.
 */
#include "render/UiPass.h"

#include <algorithm>
#include <cstring>

#include "content/scenes/gameplay/MinimapView.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GroupAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Mat4.h"
#include "render/Shaders.h"

namespace render {

namespace {

// Glyphs are baked this tall and scaled to each label's size.
constexpr float kBakedFontPixels = 32;

}  // namespace

UiPass::UiPass(engine::Log& log, const std::vector<std::string>& fontFiles)
    : program_(shaders::kUiVertex, shaders::kUiFragment, {"aPosition", "aUv", "aColour"}, log),
      projection_(program_.uniform("uProjection")),
      sampler_(program_.uniform("uTexture")) {
    // Anything without a picture is drawn with this texel, so its colour comes out unchanged and
    // it can share a draw with pictures in the same texture.
    const std::uint8_t whiteTexel[4] = {255, 255, 255, 255};
    white_ = pictures_.pin(1, 1, whiteTexel);
    if (atlas_.build(fontFiles, kBakedFontPixels, log)) {
        // White everywhere, the coverage as alpha: text takes its label's colour.
        std::vector<std::uint8_t> rgba(atlas_.coverage().size() * 4, 255);
        // Only every fourth byte is written: texel 2 has its alpha at byte 11.
        for (std::size_t i = 0; i < atlas_.coverage().size(); ++i)
            rgba[i * 4 + 3] = atlas_.coverage()[i];
        font_ = pictures_.pin(atlas_.side(), atlas_.side(), rgba.data());
        // With a texture of its own, text ends the batch each time it alternates with pictures. If
        // no font was built at all, addText and drawLabel find no texture and return.
        if (!font_.texture) {
            log.warning("RENDER", "the font does not fit among the pictures; text draws apart");
            font_ = {ownFont_ = TextureCache::upload(atlas_.side(), atlas_.side(), rgba.data()),
                     {},
                     {1, 1}};
        }
    }
}

UiPass::~UiPass() {
    for (SentBatch& batch : sent_)
        glDeleteBuffers(1, &batch.buffer);
    if (ownFont_)
        glDeleteTextures(1, &ownFont_);
    if (island_)
        glDeleteTextures(1, &island_);
}

void UiPass::prepare(const engine::Engine& engine, int widthPixels, int heightPixels) {
    // Only the count is reset; the steps keep their vertex storage for this frame.
    stepCount_ = 0;
    covered_.clear();
    // With no program nothing will be painted, so the covered list must stay empty.
    if (!program_.valid())
        return;
    std::vector<engine::Canvas*> roots = engine.findAllOfType<engine::Canvas>();
    // Nested canvases are reached by walking their root's children; kept here, they would be drawn
    // twice.
    std::erase_if(roots, [](const engine::Canvas* c) { return !c->isRoot(); });
    viewport_[0] = viewport_[1] = 0;
    viewport_[2] = widthPixels;
    viewport_[3] = heightPixels;
    for (const engine::Canvas* canvas : engine::inDrawOrder(roots)) {
        const engine::Vec2 screen = canvas->screenSize();
        // noteCovered divides by the canvas size, so an empty one must not get further.
        if (screen.x <= 0 || screen.y <= 0)
            continue;
        canvasSize_ = screen;
        textScale_ = canvas->textScale();
        highContrast_ = canvas->highContrast();
        drawTree(canvas->object());
        // A step carries a single canvas size, so no batch may run on into the next canvas.
        flush();
    }
}

// Meant to run once for each prepare: the clean-up clears the labels' seen marks, so a second call
// would throw away every layout.
void UiPass::draw() {
    if (program_.valid())
        send(0);
    // Comes after sending, because the prepared steps still refer to their textures by name.
    pictures_.dropUnused();
    opaque_.dropUnused();
    dropUnseenTexts();
    // The frame's draws come in the same order every frame.
    nextBatch_ = 0;
}

void UiPass::send(std::size_t firstStep) {
    if (firstStep >= stepCount_)
        return;
    program_.use();
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    // No prepared canvas has a negative size, so the first step always sets the projection.
    engine::Vec2 projected{-1, -1};
    for (std::size_t i = firstStep; i < stepCount_; ++i) {
        Step& step = steps_[i];
        if (step.canvas.x != projected.x || step.canvas.y != projected.y) {
            projected = step.canvas;
            glUniformMatrix4fv(projection_, 1, GL_FALSE,
                               Mat4::orthographic(0, projected.x, 0, projected.y).data());
        }
        if (step.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(step.clip->x, step.clip->y, step.clip->width, step.clip->height);
        }
        glBindTexture(GL_TEXTURE_2D, step.texture);
        if (nextBatch_ == sent_.size()) {
            sent_.emplace_back();
            glGenBuffers(1, &sent_.back().buffer);
        }
        // Buffers are matched to draws by position in the frame. If a draw is added in the middle,
        // those after it meet other vertices and are uploaded again, which costs time but stays
        // correct.
        SentBatch& sent = sent_[nextBatch_++];
        glBindBuffer(GL_ARRAY_BUFFER, sent.buffer);
        // Taken before the swap below, which leaves last frame's vertices in the step; the draw
        // call must count from this and not from step.vertices.
        const std::size_t bytes = step.vertices.size() * sizeof(Vertex);
        // The sizes are compared first, so memcmp never reads past the shorter array. A Vertex is
        // eight floats with no padding, so comparing bytes is enough.
        if (sent.vertices.size() != step.vertices.size() ||
            std::memcmp(sent.vertices.data(), step.vertices.data(), bytes) != 0) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), step.vertices.data(),
                         GL_DYNAMIC_DRAW);
            sent.vertices.swap(step.vertices);
        }
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        // The pointers refer to the buffer bound at the time of the call, so they are set again
        // for each step. Attributes 0, 1 and 2 follow the order of the names given in the
        // constructor.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, r)));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(bytes / sizeof(Vertex)));
        // Lifted after each step, so that the box does not limit the next step or whatever is
        // drawn after the UI.
        if (step.clip)
            glDisable(GL_SCISSOR_TEST);
    }
    for (GLuint i = 0; i < 3; ++i)
        glDisableVertexAttribArray(i);
    glDisable(GL_BLEND);
}

namespace {

// The Rec. 709 weights, which add up to 1: white gives 1, black 0 and pure green 0.7152. Alpha
// plays no part.
float luminance(engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

void UiPass::drawLabel(const std::string& text, engine::Vec2 centre, float fontPixels) {
    if (!program_.valid() || !font_.texture || text.empty())
        return;
    // A box 16 font sizes wide and 2 high around the centre: at 20 pixels, 320 by 40. One line of
    // 23 fits; a name long enough to wrap takes 46 and is cut at the top and bottom.
    const engine::Rect line{{centre.x - fontPixels * 8, centre.y - fontPixels},
                            {fontPixels * 16, fontPixels * 2}};
    const std::vector<GlyphQuad> glyphs =
        layoutText(text, line, fontPixels, engine::TextAlignment::MiddleCenter, atlas_);
    // Text of spaces alone makes no quads, and so no empty plate.
    if (glyphs.empty())
        return;
    // The plate is sized to the glyphs themselves, not to the layout box.
    engine::Vec2 lo = glyphs.front().screen.min, hi = glyphs.front().screen.max();
    std::vector<UiCorner> corners;
    for (const GlyphQuad& q : glyphs) {
        const engine::Vec2 a = q.screen.min, b = q.screen.max();
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
        // Two triangles for each glyph. The atlas has v = 0 at its top row, so the lower corners
        // take uvMax.y.
        corners.insert(corners.end(), {{a, {q.uvMin.x, q.uvMax.y}},
                                       {{a.x, b.y}, q.uvMin},
                                       {b, {q.uvMax.x, q.uvMin.y}},
                                       {a, {q.uvMin.x, q.uvMax.y}},
                                       {b, {q.uvMax.x, q.uvMin.y}},
                                       {{b.x, a.y}, q.uvMax}});
    }
    const float pad = fontPixels * 0.35f;
    const engine::Vec2 p0{lo.x - pad, lo.y - pad}, p1{hi.x + pad, hi.y + pad};
    const UiCorner a{p0, {0, 0}}, b{{p0.x, p1.y}, {0, 1}}, c{p1, {1, 1}}, d{{p1.x, p0.y}, {1, 0}};
    // After the prepared canvases' draws, sent at once and let go.
    const std::size_t prepared = stepCount_;
    const engine::Vec2 canvas = canvasSize_;
    // The label is placed in window pixels, so for this one step the canvas is the viewport
    // itself.
    canvasSize_ = {static_cast<float>(viewport_[2]), static_cast<float>(viewport_[3])};
    // Plate first, then text, so that blending leaves the text on top.
    addCorners({a, b, c, a, c, d}, {0.17f, 0.13f, 0.09f, 0.72f}, white_);
    addCorners(corners, {1.0f, 0.97f, 0.91f, 1}, font_);
    flush();
    send(prepared);
    // Takes the label's steps off again, or draw would paint them a second time.
    stepCount_ = prepared;
    canvasSize_ = canvas;
}

// Parents go before children and earlier siblings before later ones, which is what puts later ones
// on top. An inactive object hides its whole subtree, while one without a rectangle still has its
// children drawn.
void UiPass::drawTree(const engine::Object& object) {
    if (!object.activeInHierarchy())
        return;
    const float outerAlpha = alpha_;
    // Groups multiply: 0.5 inside 0.5 draws at 0.25. The outer value is put back at the end, so
    // siblings are not faded.
    if (const auto* group = object.get<engine::GroupAlpha>())
        alpha_ *= group->alpha();
    if (const auto* rect = object.get<engine::RectTransform>()) {
        if (const auto* image = object.get<engine::Image>(); image && image->isActiveAndEnabled())
            addImage(*image, *rect);
        if (const auto* text = object.get<engine::Text>(); text && text->isActiveAndEnabled())
            addText(*text, *rect);
        if (const auto* map = object.get<MinimapView>(); map && map->isActiveAndEnabled())
            addMinimap(*map, *rect);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        drawTree(*object.child(i));
    alpha_ = outerAlpha;
}

void UiPass::addImage(const engine::Image& image, const engine::RectTransform& rect) {
    const auto frame = rect.screenFrame();
    if (!frame || image.color().a <= 0)
        return;
    const engine::Rect screen = frame->screenRect();
    AtlasRegion picture = white_;
    const engine::Sprite* sprite = image.sprite().get();
    // Without a sprite, or when the atlas gives no texture for it, the white texel stays and the
    // image is a plain rectangle in its colour.
    if (sprite) {
        if (const AtlasRegion placed = pictures_.sprite(image.sprite()); placed.texture)
            picture = placed;
    }
    engine::Color colour = image.color();
    // Dark see-through panels turn solid in high contrast: black at 0.6 becomes 1. This comes
    // before noteCovered, so such a panel also counts as covering what is behind it.
    if (highContrast_ && !image.sprite() && colour.a < 1 && luminance(colour) < 0.25f)
        colour.a = 1;
    if (image.type() == engine::ImageType::Sliced && sprite && sprite->border > 0 &&
        sprite->width > 0 && sprite->height > 0) {
        // The border is a share of the picture on one side and a length on screen on the other: 8
        // texels of a sprite 32 wide make 0.25.
        const SliceBorder border{{static_cast<float>(sprite->border) / sprite->width,
                                  static_cast<float>(sprite->border) / sprite->height},
                                 sprite->borderUnits * std::abs(frame->scale.y)};
        std::vector<UiCorner> corners = slicedTriangles(screen, border, image.fillCenter());
        mirrorCorners(corners, screen, frame->scale);
        addCorners(corners, colour, picture);
        // With the centre left out, the middle shows what lies behind and covers nothing.
        if (image.fillCenter())
            noteCovered(image, screen, colour, &border);
        return;
    }
    // A filled image may draw only part of its rectangle, so it is never counted as covering.
    if (image.type() != engine::ImageType::Filled)
        noteCovered(image, screen, colour, nullptr);
    std::vector<UiCorner> corners =
        imageTriangles(screen, image.type(), image.fillMethod(), image.fillAmount());
    mirrorCorners(corners, screen, frame->scale);
    rotateCorners(corners, screen.center(), image.rotation());
    addCorners(corners, colour, picture);
}

void UiPass::addText(const engine::Text& text, const engine::RectTransform& rect) {
    const auto frame = rect.screenFrame();
    if (!frame || !font_.texture || text.text().empty() || text.color().a <= 0)
        return;
    const float unit = std::abs(frame->scale.y);
    const float ownSize = static_cast<float>(text.fontSize()) * unit;
    // A label that outgrows its rectangle shrinks, never below the smallest readable size.
    const float least = std::min(ownSize, static_cast<float>(engine::kSmallestFontSize) * unit);
    engine::Color colour = text.color();
    if (highContrast_) {
        // Text goes to pure black or white, whichever its luminance is nearer, and keeps its
        // alpha.
        const float grey = luminance(colour) < 0.5f ? 0.0f : 1.0f;
        colour = {grey, grey, grey, colour.a};
    }
    addCorners(laidOut(text, frame->screenRect(), ownSize * textScale_, least), colour, font_);
}

// The reference points into texts_ and holds until the label's entry is laid out again or dropped.
const std::vector<UiCorner>& UiPass::laidOut(const engine::Text& text, const engine::Rect& screen,
                                             float wanted, float least) {
    LaidText& laid = texts_[&text];
    laid.seen = true;
    // Compared exactly, so a label that moves by any amount is laid out afresh. A new entry has
    // empty text and cannot match, as addText turns empty labels away.
    const bool same = laid.text == text.text() && laid.screen.min == screen.min &&
                      laid.screen.size == screen.size && laid.wanted == wanted &&
                      laid.least == least && laid.alignment == text.alignment();
    if (same)
        return laid.corners;
    // The last value keeps the entry marked as seen; without it, a label laid out this frame would
    // be dropped at the end of it.
    laid = {text.text(), screen, wanted, least, text.alignment(), {}, true};
    const float fontSize = fittedFontSize(text.text(), screen.size, wanted, least, atlas_);
    for (const GlyphQuad& q : layoutText(text.text(), screen, fontSize, text.alignment(), atlas_)) {
        const engine::Vec2 lo = q.screen.min, hi = q.screen.max();
        const UiCorner a{lo, {q.uvMin.x, q.uvMax.y}}, b{{lo.x, hi.y}, q.uvMin};
        const UiCorner c{hi, {q.uvMax.x, q.uvMin.y}}, d{{hi.x, lo.y}, q.uvMax};
        laid.corners.insert(laid.corners.end(), {a, b, c, a, c, d});
    }
    return laid.corners;
}

// A label not drawn this frame is gone or hidden; its entry goes, so a new label at the same
// address starts afresh.
void UiPass::dropUnseenTexts() {
    std::erase_if(texts_, [](const auto& entry) { return !entry.second.seen; });
    for (auto& [text, laid] : texts_)
        laid.seen = false;
}

void UiPass::addCorners(const std::vector<UiCorner>& corners, engine::Color colour,
                        const AtlasRegion& picture) {
    if (corners.empty())
        return;
    // Must come before any vertex is added, as it may close the batch gathered under the previous
    // texture.
    bindTexture(picture.texture);
    // Group fading is applied here, once for every kind of widget, after any change of colour for
    // high contrast.
    colour.a *= alpha_;
    for (const UiCorner& c : corners) {
        const engine::Vec2 uv = picture.map(c.uv);
        batch_.push_back(
            {c.position.x, c.position.y, uv.x, uv.y, colour.r, colour.g, colour.b, colour.a});
    }
}

// Makes no GL call: it only notes the texture for the batch. The flush comes first, because it
// stores the old batchTexture_ with the old vertices. Textures A, A, B, A therefore make three
// steps.
void UiPass::bindTexture(GLuint texture) {
    if (texture != batchTexture_)
        flush();
    batchTexture_ = texture;
}

void UiPass::flush() {
    if (batch_.empty())
        return;
    if (stepCount_ == steps_.size())
        steps_.emplace_back();
    Step& step = steps_[stepCount_++];
    step.texture = batchTexture_;
    step.canvas = canvasSize_;
    step.clip = clip_;
    // Swapping hands over the vertices without copying and gives batch_ the slot's old storage,
    // whose stale contents are then cleared.
    step.vertices.swap(batch_);
    batch_.clear();
}

// Leaves out whatever it cannot vouch for: an area missed is merely drawn for nothing, while one
// wrongly noted could leave a hole in the world.
void UiPass::noteCovered(const engine::Image& image, const engine::Rect& screen,
                         engine::Color colour, const SliceBorder* slices) {
    // Group fading counts too, and a turned or clipped picture does not fill its upright
    // rectangle.
    if (colour.a * alpha_ < 1 || image.rotation() != 0 || clip_)
        return;
    if (image.sprite() && !opaque_.solid(image.sprite(), slices != nullptr))
        return;
    engine::Rect solid = screen;
    if (slices) {
        // The border may be see-through, so only the middle counts. The side is held to half the
        // rectangle: a border of 16 on 100 by 20 becomes 10, which leaves a height of 0 and not a
        // negative one.
        const float side =
            std::max(0.0f, std::min({slices->screen, screen.size.x / 2, screen.size.y / 2}));
        solid = {{screen.min.x + side, screen.min.y + side},
                 {screen.size.x - 2 * side, screen.size.y - 2 * side}};
    }
    // A pixel in from the edge, against rounding where the picture's edge crosses a pixel.
    const engine::Vec2 scale{static_cast<float>(viewport_[2]) / canvasSize_.x,
                             static_cast<float>(viewport_[3]) / canvasSize_.y};
    // The scale is window pixels per canvas unit: a canvas 960 wide in a window of 1920 gives 2.
    if (const auto pixels = pixelsInside(solid, scale, 1))
        covered_.push_back(*pixels);
}

}  // namespace render
