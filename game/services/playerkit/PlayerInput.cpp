/*
 * Sorts raw touches and mouse movement into stick, look and widget input. attach must come first
 * to find the event system, then update once a frame; the queries read what update has noted along
 * with the live input. The map of touch starts is the shared state: a touch is followed only while
 * it has an entry there, and its starting point, not its present one, decides which half it
 * serves.
 */
#include "game/services/playerkit/PlayerInput.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/PlayerOptions.h"

namespace {

// Without a canvas no widget lays out a screen; the middle of the desktop window then.
constexpr float kNoCanvasMiddle = 640;

}  // namespace

void PlayerInput::attach(engine::Engine& engine) {
    engine_ = &engine;
    if (!events_)
        events_ = engine::EventSystem::find(engine);
}

void PlayerInput::update() {
    // Forgetting the starts and the drag here keeps old gestures from carrying on if an event
    // system turns up later.
    if (!input()) {
        starts_.clear();
        mouseLooking_ = false;
        mouseDrag_ = {};
        return;
    }
    readOptions();
    updateMouseLook();
    // Rebuilt from the touches present now, so an id that has vanished without an Ended phase is
    // dropped too.
    std::map<int, engine::Vec2> kept;
    for (const engine::Touch& touch : input()->touches()) {
        if (touch.phase == engine::TouchPhase::Ended)
            continue;
        // A known touch keeps its first start. A new one gets in only in its Began phase and off
        // every widget, so a finger that came down on a button stays left out even after sliding
        // off it.
        if (auto known = starts_.find(touch.id); known != starts_.end())
            kept.insert(*known);
        else if (touch.phase == engine::TouchPhase::Began && !events_->raycast(touch.position))
            kept.emplace(touch.id, touch.position);
    }
    starts_ = std::move(kept);
}

void PlayerInput::readOptions() {
    if (!engine_)
        return;
    engine::PrefStore& prefs = engine_->prefs();
    engine::Log& log = engine_->log();
    stickOnRight_ = player_options::isOn(prefs, log, player_options::LeftHanded);
    invertLook_ = player_options::isOn(prefs, log, player_options::InvertLook);
    lookScale_ = player_options::share(prefs, log, player_options::LookSensitivity);
}

bool PlayerInput::onStickSide(engine::Vec2 start) const {
    // The inequality swaps the halves for a left-handed player: with the middle at 640, a start at
    // x 300 is on the stick's side normally and on the look side when stickOnRight_ is set.
    return (start.x < screenMiddle()) != stickOnRight_;
}

void PlayerInput::updateMouseLook() {
    using engine::KeyCode;
    const engine::Vec2 mouse = input()->mousePosition();
    const bool pressed = input()->keyWentDown(KeyCode::Mouse1);
    // The widget test is made only at the press, so a drag begun on free space goes on looking
    // while it passes over widgets.
    if (pressed)
        mouseLooking_ = !events_->raycast(mouse);
    else if (!input()->keyHeld(KeyCode::Mouse1))
        mouseLooking_ = false;
    // The frame of the press gives no drag, since the movement up to it was made before the button
    // went down.
    mouseDrag_ = mouseLooking_ && !pressed ? mouse - lastMouse_ : engine::Vec2{};
    // Kept up to date even when not looking, so a new drag is never measured from an old position.
    lastMouse_ = mouse;
}

bool PlayerInput::keyHeld(engine::KeyCode code) const {
    return input() && input()->keyHeld(code);
}

bool PlayerInput::keyWentDown(engine::KeyCode code) const {
    return input() && input()->keyWentDown(code);
}

engine::Vec2 PlayerInput::moveKeys() const {
    using engine::KeyCode;
    const auto axis = [this](KeyCode minus, KeyCode plus) {
        return (keyHeld(plus) ? 1.0f : 0.0f) - (keyHeld(minus) ? 1.0f : 0.0f);
    };
    return {axis(KeyCode::A, KeyCode::D), axis(KeyCode::S, KeyCode::W)};
}

const engine::Vec2* PlayerInput::startOf(const engine::Touch& touch) const {
    const auto found = starts_.find(touch.id);
    return found == starts_.end() ? nullptr : &found->second;
}

float PlayerInput::screenMiddleOf(const engine::EventSystem& events) {
    const std::vector<engine::Canvas*> canvases = events.canvasesBottomFirst();
    // The bottom canvas stands for the screen: a width of 1920 puts the middle at 960.
    return canvases.empty() ? kNoCanvasMiddle : canvases.front()->screenSize().x * 0.5f;
}

float PlayerInput::screenMiddle() const {
    return events_ ? screenMiddleOf(*events_) : kNoCanvasMiddle;
}

std::optional<PlayerInput::StickTouch> PlayerInput::stickTouch() const {
    if (!input())
        return std::nullopt;
    for (const engine::Touch& touch : input()->touches()) {
        const engine::Vec2* start = startOf(touch);
        // Judged by the start, so a thumb that slides past the middle keeps hold of the stick.
        // With several fingers on this half, the first in the list wins.
        if (start && onStickSide(*start))
            return StickTouch{*start, touch.position};
    }
    return std::nullopt;
}

engine::Vec2 PlayerInput::moveStick() const {
    const auto touch = stickTouch();
    if (!touch || !(stickRadius > 0))
        return {};
    const engine::Vec2 tilt = (touch->position - touch->start) * (1.0f / stickRadius);
    const float length = tilt.length();
    // With a stickRadius of 40, a finger 20 units up gives (0, 0.5); one 60 units to the right
    // gives 1.5 and is cut to 1.
    return length > 1 ? tilt * (1.0f / length) : tilt;
}

engine::Vec2 PlayerInput::lookDrag() const {
    engine::Vec2 drag = mouseDrag_;
    if (input()) {
        for (const engine::Touch& touch : input()->touches()) {
            const engine::Vec2* start = startOf(touch);
            // Several fingers on the look half add up, together with the mouse drag.
            if (start && !onStickSide(*start))
                drag = drag + touch.delta;
        }
    }
    return {drag.x * lookScale_, drag.y * (invertLook_ ? -lookScale_ : lookScale_)};
}

bool PlayerInput::clickedFreeSpace() const {
    // A pressed button selects itself, so a click that closed its own panel still counts as the
    // widget's.
    return input() && input()->keyWentDown(engine::KeyCode::Mouse0) &&
           !events_->raycast(input()->mousePosition()) && !events_->selected();
}
