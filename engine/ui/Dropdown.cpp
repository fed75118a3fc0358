#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownEntry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = constrain(value_);
    refreshCaption();
}

void Dropdown::setOptionTexts(std::vector<std::string> texts) {
    optionTexts_ = std::move(texts);
    refreshCaption();
}

const std::string& Dropdown::optionText(std::size_t index) const {
    if (index < optionTexts_.size() && !optionTexts_[index].empty())
        return optionTexts_[index];
    return options_[index];
}

void Dropdown::addOption(std::string label) {
    options_.push_back(std::move(label));
    refreshCaption();
}

int Dropdown::constrain(int value) const {
    return std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
}

void Dropdown::setValue(int value) {
    const int constrained = constrain(value);
    if (constrained == value_)
        return;
    value_ = constrained;
    refreshCaption();
    onValueChanged_.raise(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
    value_ = constrain(value);
    refreshCaption();
}

void Dropdown::setCaption(Text* caption) {
    caption_ = caption;
    refreshCaption();
}

void Dropdown::refreshCaption() {
    Text* caption = caption_.get();
    if (!caption)
        return;
    const auto at = static_cast<std::size_t>(value_);
    caption->setText(at < options_.size() ? optionText(at) : std::string());
}

void Dropdown::show() {
    if (isOpen() || options_.empty())
        return;
    const auto* rect = object().get<RectTransform>();
    const Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    const auto screenRect = rect ? rect->screenRect() : std::nullopt;
    if (!canvas || !screenRect || !canvas->object().get<RectTransform>()) {
        engine().log().error("UI",
                             "drop-down '" + object().name() +
                                 "' is not on a canvas with a rectangle; its list stays shut");
        return;
    }
    buildList(*screenRect, *canvas);
}

namespace {

// Dims what lies behind an open list; a tap on it closes the list.
constexpr Color kBlockerColour{0, 0, 0, 0.25f};
// Room between an entry's edge and its text, and the chosen entry's mark at its right end.
constexpr float kEntryInset = 12;
constexpr float kMarkSide = 20;

// Room a list keeps from the canvas's edges, so its last entry does not sit on the screen's rim,
// nor run past the frame of a sheet as tall as the screen allows (16 units in, its rim inside).
constexpr float kEdgeRoom = 24;

// The top edge of a list `height` tall for a drop-down spanning `bottom` to `top`, inside
// `bounds` (canvas units, y up): below the drop-down when it fits there, else above it, else
// moved towards it as far as the canvas allows, keeping kEdgeRoom where there is room for it.
float listTop(float bottom, float top, float height, const Rect& bounds) {
    if (bottom - height >= bounds.min.y + kEdgeRoom)
        return bottom;
    if (top + height <= bounds.max().y - kEdgeRoom)
        return top + height;
    return std::min(bounds.max().y, bounds.min.y + kEdgeRoom + height);
}

// A stretched child of `parent`: anchors on its edges, sized by `sizeDelta` beyond them.
RectTransform& stretched(Object& object, Vec2 sizeDelta) {
    auto& rect = object.add<RectTransform>();
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta(sizeDelta);
    return rect;
}

Object& addBlocker(Object& canvas, Dropdown& owner) {
    Object& blocker = canvas.createChild("Dropdown Blocker");
    stretched(blocker, {0, 0});
    blocker.add<Image>().setColor(kBlockerColour);
    blocker.add<Button>().onClick().subscribe([owner = Ref<Dropdown>(&owner)] {
        if (Dropdown* dropdown = owner.get())
            dropdown->hide();
    });
    return blocker;
}

// Entry `index`, `height` units tall, counted down from the list's top edge.
void addEntry(Object& list, Dropdown& owner, const Dropdown::ListLook& look, int index,
              float height) {
    const auto at = static_cast<std::size_t>(index);
    Object& entry = list.createChild(Dropdown::entryName(index, owner.options()[at]));
    auto& entryRect = entry.add<RectTransform>();
    entryRect.setAnchors({0, 1}, {1, 1});
    entryRect.setPivot({0.5f, 1});
    entryRect.setSizeDelta({0, height});
    entryRect.setAnchoredPosition({0, -height * static_cast<float>(index)});
    const bool chosen = index == owner.value();
    entry.add<Image>().setColor(chosen ? look.chosenEntry : look.entry);
    entry.add<DropdownEntry>(owner, index);

    Object& label = entry.createChild("Item Label");
    stretched(label, {-2 * kEntryInset - (look.chosenMark ? kMarkSide : 0), 0});
    if (look.chosenMark)
        label.get<RectTransform>()->setAnchoredPosition({-kMarkSide / 2, 0});
    auto& text = label.add<Text>(owner.optionText(at));
    text.setAlignment(TextAlignment::MiddleLeft);
    text.setColor(look.text);
    // The entry itself takes the hit, so the object under the pointer is the named entry.
    text.setRaycastTarget(false);
    if (chosen && look.chosenMark) {
        Object& mark = entry.createChild("Item Mark");
        auto& markRect = mark.add<RectTransform>();
        markRect.setAnchors({1, 0.5f}, {1, 0.5f});
        markRect.setPivot({1, 0.5f});
        markRect.setSizeDelta({kMarkSide, kMarkSide});
        markRect.setAnchoredPosition({-kEntryInset / 2, 0});
        auto& picture = mark.add<Image>();
        picture.setSprite(look.chosenMark);
        picture.setRaycastTarget(false);
    }
    if (index == 0)
        return;
    Object& line = entry.createChild("Item Separator");
    auto& lineRect = line.add<RectTransform>();
    lineRect.setAnchors({0, 1}, {1, 1});
    lineRect.setPivot({0.5f, 1});
    lineRect.setSizeDelta({-2 * kEntryInset, 1});
    auto& lineFace = line.add<Image>();
    lineFace.setColor(look.separator);
    lineFace.setRaycastTarget(false);
}

}  // namespace

void Dropdown::buildList(const Rect& screenRect, const Canvas& canvas) {
    const RectFrame root = canvas.rootFrame();
    const Vec2 size = screenRect.size * (1.0f / canvas.scaleFactor());
    const float entryHeight = size.y;
    const float height = entryHeight * static_cast<float>(options_.size());
    const Vec2 corner = root.toLocal(screenRect.min).value_or(Vec2{});
    const Rect& bounds = root.local;

    blocker_ = addBlocker(canvas.object(), *this);
    Object& list = canvas.object().createChild("Dropdown List");
    auto& listRect = list.add<RectTransform>();
    listRect.setPivot({0, 1});
    listRect.setSizeDelta({size.x, height});
    // Lined up with the drop-down and kept on the canvas.
    const float left =
        std::clamp(corner.x, bounds.min.x, std::max(bounds.min.x, bounds.max().x - size.x));
    listRect.setLocalPosition({left, listTop(corner.y, corner.y + size.y, height, bounds)});
    list.add<Image>().setColor(look_.entry);
    for (std::size_t i = 0; i < options_.size(); ++i)
        addEntry(list, *this, look_, static_cast<int>(i), entryHeight);
    list_ = list;
}

void Dropdown::hide() {
    for (Ref<Object>* part : {&list_, &blocker_}) {
        Object* shown = part->get();
        part->reset();
        if (!shown)
            continue;
        shown->setActive(false);
        engine().destroy(*shown);
    }
}

void Dropdown::choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= options_.size()) {
        engine().log().warning(
            "UI", "drop-down '" + object().name() + "' has no option " + std::to_string(index));
        return;
    }
    const Ref<Object> chosen = entry(index);
    hide();
    if (chosen) {
        if (EventSystem* events = EventSystem::find(engine()))
            events->setSelected(chosen.get());
    }
    setValue(index);
}

Object* Dropdown::entry(int index) const {
    const Object* list = list_.get();
    return list && index >= 0 ? list->child(static_cast<std::size_t>(index)) : nullptr;
}

std::string Dropdown::entryName(int index, std::string_view label) {
    return "Item " + std::to_string(index) + ": " + std::string(label);
}

void Dropdown::onPointerClick(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !isInteractable())
        return;
    if (isOpen()) {
        hide();
    } else {
        show();
    }
}

}  // namespace engine
