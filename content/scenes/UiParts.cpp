#include "content/scenes/UiParts.h"

#include <utility>

#include "content/scenes/SliderLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/services/localization/LocalizationManager.h"
#include "game/services/localization/LocalizedText.h"

namespace ui_parts {

namespace {

constexpr float kControlGrey = 0.85f;
constexpr engine::Color kPlateColour{0.1f, 0.12f, 0.16f, 0.72f};
constexpr engine::Color kFillColour{0.38f, 0.62f, 0.88f, 1};
constexpr Area kWhole{{0, 0}, {1, 1}};
constexpr Area kLeftHalf{{0, 0}, {0.5f, 1}};
constexpr Area kRightHalf{{0.5f, 0}, {1, 1}};

// The slider's own rectangle, which takes the taps and drags.
engine::Slider& track(engine::Object& parent, std::string name, Area at) {
    engine::Image& face = picture(parent, std::move(name), at, kControlGrey);
    return face.object().add<engine::Slider>();
}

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

engine::Image& textPlate(engine::Object& parent, std::string name, Area at) {
    engine::Image& plate = picture(parent, std::move(name), at, 0);
    plate.setColor(kPlateColour);
    plate.setRaycastTarget(false);
    return plate;
}

engine::Image& drawnPicture(engine::Object& parent, std::string name, Area at,
                            std::string_view path, float grey) {
    engine::Image& image = picture(parent, std::move(name), at, grey);
    if (auto sprite = parent.engine().resources().loadSprite(std::string(path))) {
        image.setSprite(std::move(sprite));
        image.setColor(engine::Color::white());
    }
    return image;
}

engine::Image& pictureCard(engine::Object& parent, std::string name, Area at, float side,
                           std::string_view path) {
    engine::Image& card = picture(parent, std::move(name), at, kPanelGrey);
    engine::Image& shown =
        drawnPicture(card.object(), "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}}, path, kControlGrey);
    shown.object().get<engine::RectTransform>()->setSizeDelta({side, side});
    shown.setRaycastTarget(false);
    return card;
}

engine::Text& label(engine::Object& parent, std::string name, std::string_view key, Area at) {
    engine::Object& object = area(parent, std::move(name), at);
    auto& text = object.add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setRaycastTarget(false);
    auto& localized = object.add<LocalizedText>();
    localized.key = std::string(key);
    fillNow(localized);
    return text;
}

void fillNow(LocalizedText& text) {
    if (LocalizationManager::instance && !text.key.empty())
        text.gETTEXT();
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
    engine::Slider& slider = track(parent, std::move(name), at);
    slider.setWholeNumbers(true);
    // The halves take the tap (the slider hears it from its child) and show the two words.
    // The chosen half is marked by a bar under its word, so the side shows without its shade.
    const auto half = [&slider](Area side, std::string_view word, std::string_view key) {
        engine::Image& face = picture(slider.object(), std::string(word), side, kControlGrey);
        label(face.object(), "Text", key, kWhole);
        engine::Image& mark = picture(face.object(), "Mark", {{0.25f, 0.1f}, {0.75f, 0.18f}}, 0.2f);
        mark.setRaycastTarget(false);
        return std::pair{&face, &mark.object()};
    };
    auto& look = slider.object().add<SliderLook>();
    const auto [left, leftMark] = half(kLeftHalf, leftName, leftKey);
    const auto [right, rightMark] = half(kRightHalf, rightName, rightKey);
    look.leftHalf = left;
    look.rightHalf = right;
    look.leftMark = leftMark;
    look.rightMark = rightMark;
    return slider;
}

engine::Slider& rangeSlider(engine::Object& parent, std::string name, Area at) {
    engine::Slider& slider = track(parent, std::move(name), at);
    // The fill lets the pointer through to the slider under it.
    engine::Image& fill = picture(slider.object(), "Fill", kWhole, 1);
    fill.setColor(kFillColour);
    fill.setRaycastTarget(false);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    slider.object().add<SliderLook>().fill = fill;
    return slider;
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
