#include "content/scenes/gameplay/GamePlayWidgets.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gameplay_widgets {

namespace {

constexpr ui_parts::Area kWhole{{0, 0}, {1, 1}};
constexpr float kFaceGrey = 0.85f;
// A lit control's warm rim (in canvas units) and the faint wash over its face.
constexpr engine::Color kGlowColour{1.0f, 0.78f, 0.24f, 1};
constexpr float kGlowRim = 4;

engine::Color withAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

void pin(engine::Object& object, const Pin& at) {
    auto& rect = *object.get<engine::RectTransform>();
    rect.setAnchors(at.corner, at.corner);
    rect.setPivot(at.corner);
    rect.setAnchoredPosition(at.offset);
    rect.setSizeDelta(at.size);
}

engine::Object& pinnedArea(engine::Object& parent, std::string name, const Pin& at) {
    engine::Object& object = ui_parts::area(parent, std::move(name), kWhole);
    pin(object, at);
    return object;
}

engine::Button& highlightedButton(engine::Object& parent, std::string name, std::string_view key,
                                  ui_parts::Area at, std::function<void()> onClick, bool lit) {
    engine::Image& face = ui_parts::picture(parent, std::move(name), at, kFaceGrey);
    highlight(face.object(), lit);
    ui_parts::label(face.object(), "Text", key, kWhole);
    auto& pressable = face.object().add<engine::Button>();
    pressable.onClick().add(std::move(onClick));
    return pressable;
}

engine::Object& pressable(engine::Object& parent, std::string name, ui_parts::Area at,
                          std::function<void()> onClick) {
    engine::Image& face = ui_parts::picture(parent, std::move(name), at, kFaceGrey);
    face.object().add<engine::Button>().onClick().add(std::move(onClick));
    return face.object();
}

engine::Image& decoration(engine::Object& parent, std::string name, ui_parts::Area at, float grey) {
    engine::Image& image = ui_parts::picture(parent, std::move(name), at, grey);
    image.setRaycastTarget(false);
    return image;
}

engine::Image& drawnDecoration(engine::Object& parent, std::string name, ui_parts::Area at,
                               std::string_view path) {
    engine::Image& image = ui_parts::drawnPicture(parent, std::move(name), at, path, 1.0f);
    image.setRaycastTarget(false);
    return image;
}

void rim(engine::Object& parent, engine::Color colour, float width) {
    struct Edge {
        engine::Vec2 min, max, pivot;
        bool across;
    };
    constexpr Edge kEdges[] = {
        {{0, 1}, {1, 1}, {0.5f, 1}, true},
        {{0, 0}, {1, 0}, {0.5f, 0}, true},
        {{0, 0}, {0, 1}, {0, 0.5f}, false},
        {{1, 0}, {1, 1}, {1, 0.5f}, false},
    };
    for (const Edge& edge : kEdges) {
        engine::Image& side = decoration(parent, "Rim", {edge.min, edge.max}, 1);
        side.setColor(colour);
        auto& rect = *side.object().get<engine::RectTransform>();
        rect.setPivot(edge.pivot);
        rect.setSizeDelta(edge.across ? engine::Vec2{0, width} : engine::Vec2{width, 0});
    }
}

engine::Image& highlight(engine::Object& parent, bool lit) {
    engine::Image& glow = decoration(parent, "Highlight", kWhole, 1);
    glow.setColor(withAlpha(kGlowColour, 0.25f));
    rim(glow.object(), kGlowColour, kGlowRim);
    glow.object().setActive(lit);
    return glow;
}

engine::Text& valueText(engine::Object& parent, std::string name, ui_parts::Area at) {
    auto& text = ui_parts::area(parent, std::move(name), at).add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setRaycastTarget(false);
    return text;
}

engine::Object& notice(engine::Object& parent, std::string name, std::string_view key,
                       ui_parts::Area at) {
    engine::Object& shown = decoration(parent, std::move(name), at, ui_parts::kPanelGrey).object();
    ui_parts::label(shown, "Text", key, kWhole);
    shown.setActive(false);
    return shown;
}

std::function<void()> hide(engine::Object& target) {
    return [shown = engine::Ref<engine::Object>(target)] {
        if (engine::Object* alive = shown.get())
            alive->setActive(false);
    };
}

}  // namespace gameplay_widgets
