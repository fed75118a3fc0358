#include "game/services/playerkit/PlayerInput.h"

#include <algorithm>

#include "engine/core/Engine.h"

void PlayerInput::attach(engine::Engine& engine) {
    if (!events_)
        events_ = engine::EventSystem::find(engine);
}

void PlayerInput::update() {
    if (!input()) {
        starts_.clear();
        mouseLooking_ = false;
        mouseDrag_ = {};
        return;
    }
    updateMouseLook();
    std::map<int, engine::Vec2> kept;
    for (const engine::Touch& touch : input()->touches()) {
        if (touch.phase == engine::TouchPhase::Ended)
            continue;
        if (auto known = starts_.find(touch.id); known != starts_.end())
            kept.insert(*known);
        else if (touch.phase == engine::TouchPhase::Began && !events_->raycast(touch.position))
            kept.emplace(touch.id, touch.position);
    }
    starts_ = std::move(kept);
}

void PlayerInput::updateMouseLook() {
    using engine::KeyCode;
    const engine::Vec2 mouse = input()->mousePosition();
    const bool pressed = input()->keyWentDown(KeyCode::Mouse1);
    if (pressed)
        mouseLooking_ = !events_->raycast(mouse);
    else if (!input()->keyHeld(KeyCode::Mouse1))
        mouseLooking_ = false;
    mouseDrag_ = mouseLooking_ && !pressed ? mouse - lastMouse_ : engine::Vec2{};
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

engine::Vec2 PlayerInput::moveStick() const {
    if (!input() || !(stickRadius > 0))
        return {};
    for (const engine::Touch& touch : input()->touches()) {
        const engine::Vec2* start = startOf(touch);
        if (!start || start->x >= screenMiddle)
            continue;
        const engine::Vec2 offset = (touch.position - *start) * (1.0f / stickRadius);
        return {std::clamp(offset.x, -1.0f, 1.0f), std::clamp(offset.y, -1.0f, 1.0f)};
    }
    return {};
}

engine::Vec2 PlayerInput::lookDrag() const {
    engine::Vec2 drag = mouseDrag_;
    if (!input())
        return drag;
    for (const engine::Touch& touch : input()->touches()) {
        const engine::Vec2* start = startOf(touch);
        if (start && start->x >= screenMiddle)
            drag = drag + touch.delta;
    }
    return drag;
}

bool PlayerInput::clickedFreeSpace() const {
    // A pressed button selects itself, so a click that closed its own panel still counts as the
    // widget's.
    return input() && input()->keyWentDown(engine::KeyCode::Mouse0) &&
           !events_->raycast(input()->mousePosition()) && !events_->selected();
}
