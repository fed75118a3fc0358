#include "content/scenes/UiParts.h"

#include <tuple>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/services/localization/LocalizedText.h"

namespace ui_parts {

namespace {

constexpr float kControlGrey = 0.85f;
constexpr Area kWhole{{0, 0}, {1, 1}};
constexpr Area kLeftHalf{{0, 0}, {0.5f, 1}};
constexpr Area kRightHalf{{0.5f, 0}, {1, 1}};

}  // namespace

engine::Object& area(engine::Object& parent, std::string name, Area at) {
    engine::Object& object = engine::createRectChild(parent, std::move(name));
    auto& rect = *object.get<engine::RectTransform>();
    rect.setAnchors(at.min, at.max);
    rect.setSizeDelta({0, 0});
    return object;
}

engine::Image& picture(engine::Object& parent, std::string name, Area at, float grey) {
    auto& image = area(parent, std::move(name), at).add<engine::Image>();
    image.setColor({grey, grey, grey, 1});
    return image;
}

engine::Text& label(engine::Object& parent, std::string name, std::string_view key, Area at) {
    engine::Object& object = area(parent, std::move(name), at);
    auto& text = object.add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setRaycastTarget(false);
    object.add<LocalizedText>().key = std::string(key);
    return text;
}

engine::Button& button(engine::Object& parent, std::string name, std::string_view key, Area at,
                       std::function<void()> onClick) {
    engine::Image& face = picture(parent, std::move(name), at, kControlGrey);
    auto& pressable = face.object().add<engine::Button>();
    pressable.onClick().add(std::move(onClick));
    label(face.object(), "Text", key, kWhole);
    return pressable;
}

engine::Slider& switchSlider(engine::Object& parent, std::string name, Area at,
                             std::string_view leftName, std::string_view leftKey,
                             std::string_view rightName, std::string_view rightKey) {
    engine::Slider& slider = rangeSlider(parent, std::move(name), at);
    slider.setWholeNumbers(true);
    // The halves take the tap (the slider hears it from its child) and show the two words.
    for (const auto& [half, word, key] :
         {std::tuple{kLeftHalf, leftName, leftKey}, std::tuple{kRightHalf, rightName, rightKey}}) {
        engine::Image& face = picture(slider.object(), std::string(word), half, kControlGrey);
        label(face.object(), "Text", key, kWhole);
    }
    return slider;
}

engine::Slider& rangeSlider(engine::Object& parent, std::string name, Area at) {
    engine::Image& track = picture(parent, std::move(name), at, kControlGrey);
    return track.object().add<engine::Slider>();
}

engine::Dropdown& dropdown(engine::Object& parent, std::string name, Area at,
                           std::vector<std::string> options) {
    engine::Image& face = picture(parent, std::move(name), at, kControlGrey);
    auto& list = face.object().add<engine::Dropdown>();
    list.setOptions(std::move(options));
    engine::Object& caption = area(face.object(), "Label", kWhole);
    auto& text = caption.add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setRaycastTarget(false);
    list.setCaption(&text);
    return list;
}

}  // namespace ui_parts
