#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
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
    onValueChanged_.invoke(value_);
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
    caption->setText(at < options_.size() ? options_[at] : std::string());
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

void Dropdown::buildList(const Rect& screenRect, const Canvas& canvas) {
    const RectFrame root = canvas.rootFrame();
    const Vec2 size = screenRect.size * (1.0f / canvas.scaleFactor());
    const float entryHeight = size.y;

    Object& list = canvas.object().createChild("Dropdown List");
    auto& listRect = list.add<RectTransform>();
    listRect.setPivot({0, 1});
    listRect.setSizeDelta({size.x, entryHeight * static_cast<float>(options_.size())});
    // The list hangs from the drop-down's bottom-left corner.
    listRect.setLocalPosition(root.toLocal(screenRect.min).value_or(Vec2{}));
    list.add<Image>();

    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int index = static_cast<int>(i);
        Object& entry = list.createChild(entryName(index, options_[i]));
        auto& entryRect = entry.add<RectTransform>();
        entryRect.setAnchors({0, 1}, {1, 1});
        entryRect.setPivot({0.5f, 1});
        entryRect.setSizeDelta({0, entryHeight});
        entryRect.setAnchoredPosition({0, -entryHeight * static_cast<float>(i)});
        entry.add<Image>();
        entry.add<DropdownEntry>(*this, index);

        Object& label = entry.createChild("Item Label");
        auto& labelRect = label.add<RectTransform>();
        labelRect.setAnchors({0, 0}, {1, 1});
        labelRect.setSizeDelta({0, 0});
        // The entry itself takes the hit, so the object under the pointer is the named entry.
        label.add<Text>(options_[i]).setRaycastTarget(false);
    }
    list_ = list;
}

void Dropdown::hide() {
    Object* list = list_.get();
    list_.reset();
    if (!list)
        return;
    list->setActive(false);
    engine().destroy(*list);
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
