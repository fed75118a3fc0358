#include "content/scenes/gameplay/GamePlayWidgets.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gameplay_widgets {

namespace {

constexpr ui_parts::Area kWhole{{0, 0}, {1, 1}};
constexpr float kFaceGrey = 0.85f, kHighlightGrey = 1.0f;

}  // namespace

engine::Button& highlightedButton(engine::Object& parent, std::string name, std::string_view key,
                                  ui_parts::Area at, std::function<void()> onClick, bool lit) {
    engine::Image& face = ui_parts::picture(parent, std::move(name), at, kFaceGrey);
    decoration(face.object(), "Highlight", kWhole, kHighlightGrey).object().setActive(lit);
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
