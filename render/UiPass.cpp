#include "render/UiPass.h"

#include <algorithm>

#include "content/scenes/gameplay/MinimapView.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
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
    glGenBuffers(1, &buffer_);
    const std::uint8_t whiteTexel[4] = {255, 255, 255, 255};
    white_ = TextureCache::upload(1, 1, whiteTexel);
    if (atlas_.build(fontFiles, kBakedFontPixels, log)) {
        // White everywhere, the coverage as alpha: text takes its label's colour.
        std::vector<std::uint8_t> rgba(atlas_.coverage().size() * 4, 255);
        for (std::size_t i = 0; i < atlas_.coverage().size(); ++i)
            rgba[i * 4 + 3] = atlas_.coverage()[i];
        font_ = TextureCache::upload(atlas_.side(), atlas_.side(), rgba.data());
    }
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &buffer_);
    glDeleteTextures(1, &white_);
    if (font_)
        glDeleteTextures(1, &font_);
    if (island_)
        glDeleteTextures(1, &island_);
}

void UiPass::draw(const engine::Engine& engine) {
    if (!program_.valid())
        return;
    std::vector<engine::Canvas*> roots = engine.findAllOfType<engine::Canvas>();
    std::erase_if(roots, [](const engine::Canvas* c) { return !c->isRoot(); });
    program_.use();
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    for (const engine::Canvas* canvas : engine::inDrawOrder(roots)) {
        const engine::Vec2 screen = canvas->screenSize();
        if (screen.x <= 0 || screen.y <= 0)
            continue;
        canvasSize_ = screen;
        glUniformMatrix4fv(projection_, 1, GL_FALSE,
                           Mat4::orthographic(0, screen.x, 0, screen.y).data());
        drawTree(canvas->object());
        flush();
    }
    for (GLuint i = 0; i < 3; ++i)
        glDisableVertexAttribArray(i);
    glDisable(GL_BLEND);
    sprites_.dropUnused();
}

void UiPass::drawFullScreen(GLuint texture) {
    if (!program_.valid())
        return;
    program_.use();
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, Mat4::orthographic(0, 1, 0, 1).data());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    const UiCorner a{{0, 0}, {0, 0}}, b{{0, 1}, {0, 1}}, c{{1, 1}, {1, 1}}, d{{1, 0}, {1, 0}};
    addCorners({a, b, c, a, c, d}, engine::Color::white(), texture);
    flush();
    for (GLuint i = 0; i < 3; ++i)
        glDisableVertexAttribArray(i);
}

void UiPass::drawTree(const engine::Object& object) {
    if (!object.activeInHierarchy())
        return;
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
}

void UiPass::addImage(const engine::Image& image, const engine::RectTransform& rect) {
    const auto frame = rect.screenFrame();
    if (!frame || image.color().a <= 0)
        return;
    const engine::Rect screen = frame->screenRect();
    GLuint texture = white_;
    const engine::Sprite* sprite = image.sprite().get();
    if (sprite) {
        if (const GLuint own = sprites_.texture(image.sprite()))
            texture = own;
    }
    if (image.type() == engine::ImageType::Sliced && sprite && sprite->border > 0 &&
        sprite->width > 0 && sprite->height > 0) {
        const SliceBorder border{{static_cast<float>(sprite->border) / sprite->width,
                                  static_cast<float>(sprite->border) / sprite->height},
                                 sprite->borderUnits * std::abs(frame->scale.y)};
        addCorners(slicedTriangles(screen, border, image.fillCenter()), image.color(), texture);
        return;
    }
    std::vector<UiCorner> corners =
        imageTriangles(screen, image.type(), image.fillMethod(), image.fillAmount());
    rotateCorners(corners, screen.center(), image.rotation());
    addCorners(corners, image.color(), texture);
}

void UiPass::addText(const engine::Text& text, const engine::RectTransform& rect) {
    const auto frame = rect.screenFrame();
    if (!frame || !font_ || text.text().empty() || text.color().a <= 0)
        return;
    const float fontSize = static_cast<float>(text.fontSize()) * std::abs(frame->scale.y);
    std::vector<UiCorner> corners;
    for (const GlyphQuad& q :
         layoutText(text.text(), frame->screenRect(), fontSize, text.alignment(), atlas_)) {
        const engine::Vec2 lo = q.screen.min, hi = q.screen.max();
        const UiCorner a{lo, {q.uvMin.x, q.uvMax.y}}, b{{lo.x, hi.y}, q.uvMin};
        const UiCorner c{hi, {q.uvMax.x, q.uvMin.y}}, d{{hi.x, lo.y}, q.uvMax};
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    addCorners(corners, text.color(), font_);
}

void UiPass::addCorners(const std::vector<UiCorner>& corners, engine::Color colour,
                        GLuint texture) {
    if (corners.empty())
        return;
    bindTexture(texture);
    for (const UiCorner& c : corners) {
        batch_.push_back(
            {c.position.x, c.position.y, c.uv.x, c.uv.y, colour.r, colour.g, colour.b, colour.a});
    }
}

void UiPass::bindTexture(GLuint texture) {
    if (texture != batchTexture_)
        flush();
    batchTexture_ = texture;
}

void UiPass::flush() {
    if (batch_.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

}  // namespace render
