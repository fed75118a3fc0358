/*
 * Works out a button's state each frame and repaints its face only when that state changes or the
 * last painting is out of date. The pointer handlers merely record whether the button is held;
 * onFrame weighs that against usability and hands the result to apply. Clearing applied_ forces a
 * repaint in an unchanged state, which is how setFace and onStart get new sprites and colours
 * shown.
 */
#include "content/scenes/ButtonLook.h"

#include <algorithm>

#include "content/scenes/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace {

// How far a pressed face and what is on it sink, in canvas units.
constexpr float kSink = 2;
// The faded picture of an unusable control.
constexpr float kSpentPictureAlpha = 0.4f;
// The lock in an unusable control's corner, as a share of its shorter side.
constexpr float kLockShare = 0.42f;
constexpr float kLockLargest = 22;

// Searches direct children only and returns the first match, or nullptr, so a button may lack a
// picture or a label.
engine::Object* child(engine::Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i)->name() == name)
            return parent.child(i);
    }
    return nullptr;
}

}  // namespace

void ButtonLook::setFace(theme::Face face) {
    // The test of rest lets a first call through even when the face asked for equals the default
    // kind.
    if (face == kind && rest)
        return;
    theme::showStates(object(), face);
    applied_ = false;
}

void ButtonLook::onStart() {
    // The picture's own colour must be read before the first apply, which overwrites it.
    if (engine::Object* picture = child(object(), "Picture")) {
        if (auto* image = picture->get<engine::Image>())
            pictureAtRest_ = image->color();
    }
    applied_ = false;
    onFrame();
}

void ButtonLook::onPointerDown(const engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Primary)
        held_ = true;
}

void ButtonLook::onPointerUp(const engine::PointerEvent&) {
    held_ = false;
}

void ButtonLook::onDisable() {
    held_ = false;
    // Lifts a pressed face at once. Before the start there is no recorded picture colour for apply
    // to use.
    if (started() && state_ == State::Pressed)
        apply(State::Rest);
}

void ButtonLook::onFrame() {
    const auto* button = object().get<engine::Button>();
    const bool usable = (!button || button->isInteractable()) && !looksSpent;
    // Unusable wins over held. Since held_ is kept meanwhile, a button that becomes usable under
    // the finger shows as pressed.
    const State now = !usable ? State::Spent : (held_ ? State::Pressed : State::Rest);
    if (now != state_ || !applied_)
        apply(now);
}

// Moves relative to the present position, so each sinking needs exactly one lift; sunk_ in apply
// keeps the two paired.
void ButtonLook::shift(float by) {
    for (const char* name : {"Picture", "Text"}) {
        if (engine::Object* shown = child(object(), name)) {
            auto& rect = *shown->get<engine::RectTransform>();
            rect.setAnchoredPosition(rect.anchoredPosition() + engine::Vec2{0, by});
        }
    }
}

void ButtonLook::apply(State state) {
    // By what is on the face now, not by the last state: a new face (setFace) while pressed
    // must still lift it back.
    const bool sink = state == State::Pressed;
    if (sink != sunk_) {
        shift(sink ? -kSink : kSink);
        sunk_ = sink;
    }
    if (auto* face = object().get<engine::Image>()) {
        const auto& sprite = state == State::Pressed ? pressed
                             : state == State::Spent ? spent
                                                     : rest;
        if (sprite)
            face->setSprite(sprite);
    }
    const bool spentNow = state == State::Spent;
    if (engine::Object* text = child(object(), "Text")) {
        if (auto* label = text->get<engine::Text>())
            label->setColor(spentNow ? theme::kSpentInk : theme::inkOn(kind));
    }
    if (engine::Object* picture = child(object(), "Picture")) {
        if (auto* image = picture->get<engine::Image>()) {
            engine::Color c = pictureAtRest_;
            // Taken from the recorded alpha, not the current one, so repeated fading does not add
            // up: 1 becomes 0.4 and returns to 1.
            c.a = spentNow ? pictureAtRest_.a * kSpentPictureAlpha : pictureAtRest_.a;
            image->setColor(c);
        }
    }
    // Built on first need, then only shown or hidden.
    if (spentNow && !lock_) {
        engine::Object& lock = engine::createRectChild(object(), "Lock");
        auto& rect = *lock.get<engine::RectTransform>();
        const engine::Vec2 size = object().get<engine::RectTransform>()->size();
        // A shorter side of 40 gives 16.8; one of 60 would give 25.2 and is held to 22.
        const float side = std::min(kLockLargest, std::min(size.x, size.y) * kLockShare);
        rect.setAnchors({1, 1}, {1, 1});
        rect.setPivot({1, 1});
        rect.setSizeDelta({side, side});
        rect.setAnchoredPosition({-2, -2});
        auto& image = lock.add<engine::Image>();
        image.setSprite(engine().resources().loadSprite(std::string(theme::kLockMark)));
        // Keeps the lock from catching taps meant for the button beneath it.
        image.setRaycastTarget(false);
        lock_ = lock;
    }
    if (engine::Object* lock = lock_.get())
        lock->setActive(spentNow);
    state_ = state;
    applied_ = true;
}
