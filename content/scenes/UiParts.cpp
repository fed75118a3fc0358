#include "content/scenes/UiParts.h"

#include <algorithm>

#include "content/scenes/SliderLook.h"
#include "content/scenes/Theme.h"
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
constexpr engine::Color kPlateColour{0.16f, 0.11f, 0.07f, 0.72f};
// Solid: a loading picture's dark shapes must not show through the words and the bar.
constexpr float kLoadingPlateAlpha = 1;
constexpr Area kWhole{{0, 0}, {1, 1}};
constexpr Area kLeftHalf{{0, 0}, {0.5f, 1}};
constexpr Area kRightHalf{{0.5f, 0}, {1, 1}};
// A control's sign beside its label: a square as tall as this share of the control, this far in
// from its left edge (both as shares of the control's height).
constexpr float kSignShare = 0.62f;
constexpr float kSignInset = 0.3f;
// The largest a sign grows, in canvas units, on a tall control.
constexpr float kLargestSign = 40;
// A control narrower than this many times its height is narrow: its sign is smaller.
constexpr float kNarrowShape = 2.2f, kNarrowSignShare = 0.5f, kNarrowSign = 22;
// A switch's tick at the left end of its chosen half, in canvas units.
constexpr float kTickLeft = 4, kTickSide = 18;
// A loading bar inside its track.
constexpr float kBarInset = 6;
// A range slider's groove and the round knob at its value; the range's ends stand this far in
// from the slider's edges (in canvas units).
constexpr float kSliderGrooveHeight = 10, kSliderKnobSide = 30, kRangeEndInset = 22;

// The slider's own rectangle, which takes the taps and drags.
engine::Slider& track(engine::Object& parent, std::string name, Area at) {
    engine::Image& face = picture(parent, std::move(name), at, kControlGrey);
    theme::dressFace(face, theme::Face::Field);
    return face.object().add<engine::Slider>();
}

engine::RectTransform& rectOf(engine::Object& object) {
    return *object.get<engine::RectTransform>();
}

// A square child `side` units wide, its left edge `left` units in from its parent's, centred
// across its parent's height.
engine::Object& squareAtLeft(engine::Object& parent, std::string name, float left, float side) {
    engine::Object& object = area(parent, std::move(name), {{0, 0.5f}, {0, 0.5f}});
    auto& rect = rectOf(object);
    rect.setPivot({0, 0.5f});
    rect.setAnchoredPosition({left, 0});
    rect.setSizeDelta({side, side});
    return object;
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
    theme::dressSliced(plate, theme::kTrackFace);
    plate.setColor(kPlateColour);
    plate.setRaycastTarget(false);
    return plate;
}

engine::Image& loadingPlate(engine::Object& parent, std::string name, Area at) {
    engine::Image& plate = textPlate(parent, std::move(name), at);
    plate.setColor(theme::withAlpha(kPlateColour, kLoadingPlateAlpha));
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
    theme::dressFace(card, theme::Face::Field);
    engine::Image& shown =
        drawnPicture(card.object(), "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}}, path, kControlGrey);
    shown.object().get<engine::RectTransform>()->setSizeDelta({side, side});
    shown.setRaycastTarget(false);
    return card;
}

engine::Text& plainLabel(engine::Object& parent, std::string name, Area at) {
    engine::Object& object = area(parent, std::move(name), at);
    auto& text = object.add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setColor(theme::kInk);
    text.setRaycastTarget(false);
    return text;
}

engine::Text& label(engine::Object& parent, std::string name, std::string_view key, Area at) {
    engine::Text& text = plainLabel(parent, std::move(name), at);
    auto& localized = text.object().add<LocalizedText>();
    localized.key = std::string(key);
    fillNow(localized);
    return text;
}

void fillNow(LocalizedText& text) {
    if (LocalizationManager::instance && !text.key.empty())
        text.gETTEXT();
}

engine::Text& faceLabel(engine::Object& control, std::string_view key) {
    engine::Text& text =
        key.empty() ? plainLabel(control, "Text", kWhole) : label(control, "Text", key, kWhole);
    // A sign beside the words moves their left edge (SignFit).
    clearLabelLeft(text.object(), 0);
    clearLabelRight(text.object(), 0);
    return text;
}

namespace {

// The label's gaps to its face's left and right rims.
struct LabelGaps {
    float left, right;
};

LabelGaps labelGaps(const engine::RectTransform& rect) {
    const float x = rect.anchoredPosition().x, w = rect.sizeDelta().x;
    return {x - w / 2, -x - w / 2};
}

void setLabelGaps(engine::RectTransform& rect, LabelGaps gaps) {
    gaps = {std::max(gaps.left, kLabelInset), std::max(gaps.right, kLabelInset)};
    rect.setAnchors({0, rect.anchorMin().y}, {1, rect.anchorMax().y});
    rect.setPivot({0.5f, rect.pivot().y});
    rect.setSizeDelta({-(gaps.left + gaps.right), rect.sizeDelta().y});
    rect.setAnchoredPosition({(gaps.left - gaps.right) / 2, rect.anchoredPosition().y});
}

}  // namespace

void clearLabelLeft(engine::Object& label, float clear) {
    auto& rect = rectOf(label);
    setLabelGaps(rect, {clear + kLabelInset, labelGaps(rect).right});
}

void clearLabelRight(engine::Object& label, float clear) {
    auto& rect = rectOf(label);
    setLabelGaps(rect, {labelGaps(rect).left, clear + kLabelInset});
}

void clearLabelTopBottom(engine::Object& label) {
    auto& rect = rectOf(label);
    rect.setAnchors({rect.anchorMin().x, 0}, {rect.anchorMax().x, 1});
    rect.setPivot({rect.pivot().x, 0.5f});
    rect.setSizeDelta({rect.sizeDelta().x, -2 * kLabelInset});
    rect.setAnchoredPosition({rect.anchoredPosition().x, 0});
}

engine::Button& button(engine::Object& parent, std::string name, std::string_view key, Area at,
                       std::function<void()> onClick) {
    return iconButton(parent, std::move(name), key, {}, at, std::move(onClick));
}

engine::Button& iconButton(engine::Object& parent, std::string name, std::string_view key,
                           std::string_view sign, Area at, std::function<void()> onClick,
                           theme::Face face) {
    engine::Image& image = picture(parent, std::move(name), at, kControlGrey);
    engine::Object& object = image.object();
    auto& pressable = object.add<engine::Button>();
    pressable.onClick().subscribe(std::move(onClick));
    if (!sign.empty())
        addSign(object, sign, !key.empty());
    if (!key.empty() || sign.empty())
        faceLabel(object, key).setColor(theme::inkOn(face));
    theme::showStates(object, face);
    return pressable;
}

engine::Image& addSign(engine::Object& control, std::string_view sign, bool besideLabel) {
    engine::Image& shown = drawnPicture(control, "Picture", kWhole, theme::sign(sign), 1);
    shown.setRaycastTarget(false);
    // Sized by the control at start, once its rectangle is laid out.
    auto& fit = shown.object().add<SignFit>();
    fit.besideLabel = besideLabel;
    return shown;
}

void SignFit::onStart() {
    fit();
}

void SignFit::onFrame() {
    fit();
}

void SignFit::fit() {
    engine::Object* control = object().parent();
    auto* controlRect = control ? control->get<engine::RectTransform>() : nullptr;
    if (!controlRect)
        return;
    const engine::Vec2 size = controlRect->size();
    if (size == fittedTo_)
        return;
    fittedTo_ = size;
    // A narrow control leaves its label the most room: a smaller sign close to its edge.
    const bool narrow = besideLabel && size.x < kNarrowShape * size.y;
    const float side = narrow ? std::min(size.y * kNarrowSignShare, kNarrowSign)
                              : std::min({size.y * kSignShare, size.x * kSignShare, kLargestSign});
    auto& rect = rectOf(object());
    if (besideLabel) {
        rect.setAnchors({0, 0.5f}, {0, 0.5f});
        rect.setPivot({0, 0.5f});
        rect.setAnchoredPosition({narrow ? 5.0f : std::min(size.y * kSignInset, 14.0f), 0});
    } else {
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setPivot({0.5f, 0.5f});
        rect.setAnchoredPosition({0, 0});
    }
    rect.setSizeDelta({side, side});
    // The label takes the room right of the sign.
    if (!besideLabel)
        return;
    for (std::size_t i = 0; i < control->childCount(); ++i) {
        engine::Object* sibling = control->child(i);
        if (sibling->name() != "Text")
            continue;
        clearLabelLeft(*sibling, rect.anchoredPosition().x + side);
    }
}

engine::Slider& switchSlider(engine::Object& parent, std::string name, Area at,
                             std::string_view leftName, std::string_view leftKey,
                             std::string_view rightName, std::string_view rightKey) {
    engine::Slider& slider = track(parent, std::move(name), at);
    slider.setWholeNumbers(true);
    // The halves take the tap (the slider hears it from its child) and show the two words; the
    // chosen one is filled and ticked.
    const auto half = [&slider](Area side, std::string_view word, std::string_view key) {
        engine::Image& face = picture(slider.object(), std::string(word), side, kControlGrey);
        theme::dressFace(face, theme::Face::Field);
        engine::Text& text = label(face.object(), "Text", key, kWhole);
        text.setColor(theme::kInk);
        // The word keeps clear of the tick at the half's left end, chosen or not.
        clearLabelLeft(text.object(), kTickLeft + kTickSide);
        clearLabelRight(text.object(), 0);
        engine::Object& tick = squareAtLeft(face.object(), "Tick", kTickLeft, kTickSide);
        auto& mark = tick.add<engine::Image>();
        mark.setSprite(
            face.object().engine().resources().loadSprite(std::string(theme::kTickMark)));
        mark.setRaycastTarget(false);
        tick.setActive(false);
        return &face;
    };
    auto& look = slider.object().add<SliderLook>();
    look.leftHalf = half(kLeftHalf, leftName, leftKey);
    look.rightHalf = half(kRightHalf, rightName, rightKey);
    return slider;
}

engine::Slider& rangeSlider(engine::Object& parent, std::string name, Area at) {
    engine::Slider& slider = track(parent, std::move(name), at);
    // The range's ends stand under the knob's centre at either end, so the knob stays under the
    // finger that drags it.
    slider.setEndInset(kRangeEndInset);
    // The groove between the ends, sea up to the value and sand beyond; neither takes the
    // pointer, which goes to the slider under them.
    engine::Image& fill = picture(slider.object(), "Fill", {{0, 0.5f}, {1, 0.5f}}, 1);
    fill.setColor(theme::kSea);
    fill.setRaycastTarget(false);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    rectOf(fill.object()).setSizeDelta({-2 * kRangeEndInset, kSliderGrooveHeight});
    engine::Image& rest = picture(fill.object(), "SliderRest", kWhole, 1);
    rest.setColor(theme::kSandDeep);
    rest.setRaycastTarget(false);
    engine::Image& knob =
        drawnPicture(slider.object(), "SliderKnob", {{0, 0.5f}, {0, 0.5f}}, theme::kRoundFace, 1);
    knob.setRaycastTarget(false);
    rectOf(knob.object()).setSizeDelta({kSliderKnobSide, kSliderKnobSide});
    auto& look = slider.object().add<SliderLook>();
    look.fill = fill;
    look.rest = rest;
    look.knob = knob;
    return slider;
}

engine::Image& loadingFill(engine::Object& parent, std::string name, Area at) {
    engine::Image& fill = picture(parent, std::move(name), at, 1);
    fill.setColor(theme::kLeaf);
    fill.setRaycastTarget(false);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setFillAmount(0);
    rectOf(fill.object()).setSizeDelta({-2 * kBarInset, -2 * kBarInset});
    return fill;
}

void loadingTitle(engine::Object& screen) {
    constexpr float kTitleHeight = 64, kLogo = 72;
    engine::Object& title = area(screen, "Title", {{0.5f, 1}, {0.5f, 1}});
    auto& rect = rectOf(title);
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition({0, -16});
    rect.setSizeDelta({kLogo + 8 + kTitleHeight * theme::kTitleAspect, kLogo});
    engine::Image& logo = drawnPicture(title, "Logo", {{0, 0}, {0, 1}}, theme::kLogo, 1);
    rectOf(logo.object()).setPivot({0, 0.5f});
    rectOf(logo.object()).setSizeDelta({kLogo, 0});
    logo.setRaycastTarget(false);
    engine::Image& name =
        drawnPicture(title, "GameTitle", {{1, 0.5f}, {1, 0.5f}}, theme::kTitle, 1);
    rectOf(name.object()).setPivot({1, 0.5f});
    rectOf(name.object()).setSizeDelta({kTitleHeight * theme::kTitleAspect, kTitleHeight});
    name.setRaycastTarget(false);
}

void translateOptions(engine::Dropdown& list, std::string prefix) {
    auto& translated = list.object().add<TranslatedOptions>();
    translated.prefix = std::move(prefix);
}

void showOptionsAs(engine::Dropdown& list, std::vector<std::string> texts) {
    list.setOptionTexts(std::move(texts));
}

void TranslatedOptions::onFrame() {
    const int loads = LocalizationManager::loads();
    if (loads == seenLoads_)
        return;
    seenLoads_ = loads;
    auto* list = object().get<engine::Dropdown>();
    if (!list)
        return;
    std::vector<std::string> texts;
    for (const std::string& option : list->options())
        texts.push_back(LocalizationManager::textOr(prefix + option, option));
    list->setOptionTexts(std::move(texts));
}

engine::Dropdown& dropdown(engine::Object& parent, std::string name, Area at,
                           std::vector<std::string> options) {
    engine::Image& face = picture(parent, std::move(name), at, kControlGrey);
    theme::dressFace(face, theme::Face::Field);
    auto& list = face.object().add<engine::Dropdown>();
    list.setOptions(std::move(options));
    engine::Resources& resources = parent.engine().resources();
    engine::Dropdown::ListLook look;
    look.entry = theme::kParchment;
    look.chosenEntry = theme::kSand;
    look.separator = theme::withAlpha(theme::kSandDeep, 1);
    look.text = theme::kInk;
    look.chosenMark = resources.loadSprite(std::string(theme::kTickMark));
    list.setListLook(std::move(look));
    // The caption leaves room at the right for the chevron that says the field opens.
    constexpr float kChevron = 20;
    constexpr float kChevronRight = 8;
    engine::Object& caption = area(face.object(), "Label", kWhole);
    clearLabelLeft(caption, 0);
    clearLabelRight(caption, kChevron + kChevronRight);
    auto& text = caption.add<engine::Text>();
    text.setAlignment(engine::TextAlignment::MiddleCenter);
    text.setColor(theme::kInk);
    text.setRaycastTarget(false);
    list.setCaption(&text);
    engine::Object& chevron = area(face.object(), "Chevron", {{1, 0.5f}, {1, 0.5f}});
    auto& chevronRect = rectOf(chevron);
    chevronRect.setPivot({1, 0.5f});
    chevronRect.setAnchoredPosition({-kChevronRight, 0});
    chevronRect.setSizeDelta({kChevron, kChevron});
    auto& mark = chevron.add<engine::Image>();
    mark.setSprite(resources.loadSprite(std::string(theme::kChevronMark)));
    mark.setRaycastTarget(false);
    return list;
}

}  // namespace ui_parts
