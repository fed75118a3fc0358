/*
 * Copies a slider's normalized value into whichever parts are set: a fill bar, a knob or two
 * halves. The faces are loaded at start, pointer events only set a flag, and the frame update
 * turns value and flag into sprites and positions. Setters for sprites and active states are
 * called only on a change, as this runs every frame.
 */
#include "content/scenes/SliderLook.h"

#include <algorithm>
#include <string>

#include "content/scenes/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Searches direct children only and returns the first match, or null.
engine::Object* childNamed(engine::Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i)->name() == name)
            return parent.child(i);
    }
    return nullptr;
}

}  // namespace

void showChosenHalf(engine::Image& half, bool chosen,
                    const std::shared_ptr<const engine::Sprite>& chosenFace,
                    const std::shared_ptr<const engine::Sprite>& otherFace) {
    const auto& face = chosen ? chosenFace : otherFace;
    // A face that did not load leaves the half's current sprite in place.
    if (face && half.sprite() != face)
        half.setSprite(face);
    engine::Object& object = half.object();
    if (engine::Object* tick = childNamed(object, "Tick"); tick && tick->activeSelf() != chosen)
        tick->setActive(chosen);
    if (engine::Object* text = childNamed(object, "Text")) {
        if (auto* label = text->get<engine::Text>())
            label->setColor(chosen ? theme::kInkLight : theme::kInk);
    }
}

void SliderLook::onStart() {
    engine::Resources& resources = engine().resources();
    chosenFace_ = resources.loadSprite(std::string(theme::kWoodFace));
    otherFace_ = resources.loadSprite(std::string(theme::kFieldFace));
    knobFace_ = resources.loadSprite(std::string(theme::kRoundFace));
    knobPressed_ = resources.loadSprite(std::string(theme::kRoundFacePressed));
    // Shows the saved value at once, which has to come after the faces are loaded.
    onFrame();
}

void SliderLook::onPointerDown(const engine::PointerEvent& event) {
    // Only the primary button starts a hold, while any release ends it.
    if (event.button == engine::PointerButton::Primary)
        held_ = true;
}

void SliderLook::onPointerUp(const engine::PointerEvent&) {
    held_ = false;
}

// A slider disabled while held may get no release, and its knob would still look pressed when
// enabled again.
void SliderLook::onDisable() {
    held_ = false;
}

void SliderLook::showKnob(const engine::Slider& slider, float share) {
    // Anchored from the share to the right edge of its parent: at a share of 0.3 it covers the
    // last 70 percent.
    if (auto* beyond = rest.get()) {
        auto& rect = *beyond->object().get<engine::RectTransform>();
        rect.setAnchors({share, 0}, {1, 1});
    }
    auto* shown = knob.get();
    const auto* sliderRect = object().get<engine::RectTransform>();
    if (!shown || !sliderRect)
        return;
    const float width = sliderRect->size().x;
    const float inset = slider.endInsetFor(width);
    // With a width of 200 and an inset of 20 the knob travels 160, so a share of 0.25 puts it at
    // 20 + 40 = 60. The lower bound of 0 stops a slider narrower than its two insets from moving
    // the knob backwards.
    const float travel = std::max(0.0f, width - 2 * inset);
    auto& rect = *shown->object().get<engine::RectTransform>();
    rect.setAnchoredPosition({inset + share * travel, 0});
    const auto& face = held_ ? knobPressed_ : knobFace_;
    if (face && shown->sprite() != face)
        shown->setSprite(face);
}

void SliderLook::onFrame() {
    const auto* slider = object().get<engine::Slider>();
    if (!slider)
        return;
    const float share = slider->normalizedValue();
    if (auto* bar = fill.get())
        bar->setFillAmount(share);
    showKnob(*slider, share);
    // Exactly halfway counts as right, so one half is always the chosen one.
    const bool rightChosen = share >= 0.5f;
    if (auto* half = leftHalf.get())
        showChosenHalf(*half, !rightChosen, chosenFace_, otherFace_);
    if (auto* half = rightHalf.get())
        showChosenHalf(*half, rightChosen, chosenFace_, otherFace_);
}
