/*
 * Queues platform events and turns them, once a frame, into held keys, edges and touches.
 * beginFrame clears the last frame's edges, applies keys before pointers, and returns only the
 * pointer events applyPointer accepts. Mouse buttons also go through applyKey, so they share the
 * key bitsets.
 */
#include "engine/ui/Input.h"

#include <algorithm>

namespace engine {

namespace {

KeyCode mouseKey(PointerButton button) {
    switch (button) {
        case PointerButton::Primary:
            return KeyCode::Mouse0;
        case PointerButton::Secondary:
            return KeyCode::Mouse1;
        case PointerButton::Middle:
            return KeyCode::Mouse2;
    }
    return KeyCode::None;
}

}  // namespace

void Input::pointerDown(int pointerId, PointerButton button, Vec2 position) {
    pointerQueue_.push_back({PointerPhase::Down, pointerId, button, position});
}

void Input::pointerMove(int pointerId, Vec2 position) {
    pointerQueue_.push_back({PointerPhase::Move, pointerId, PointerButton::Primary, position});
}

void Input::pointerUp(int pointerId, PointerButton button, Vec2 position) {
    pointerQueue_.push_back({PointerPhase::Up, pointerId, button, position});
}

const std::vector<PointerInput>& Input::beginFrame() {
    wentDown_.reset();
    wentUp_.reset();
    // Runs before the queue is applied, so a touch that ends in this frame stays listed until the
    // next call.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.delta = {};
        t.phase = TouchPhase::Stationary;
    }
    for (const KeyEvent& key : keyQueue_) {
        // The mouse's buttons come as pointer events, never through here.
        if (key.down && key.code != KeyCode::None && index(key.code) < kKeyCodeCount)
            keyboardAtHand_ = true;
        applyKey(key.code, key.down);
    }
    keyQueue_.clear();

    framePointers_.clear();
    for (PointerInput& event : pointerQueue_) {
        if (applyPointer(event))
            framePointers_.push_back(event);
    }
    pointerQueue_.clear();
    return framePointers_;
}

void Input::applyKey(KeyCode code, bool down) {
    const std::size_t i = index(code);
    // A repeated down for a held key makes no second edge. Down and up within one frame set both
    // edges and leave the key not held.
    if (code == KeyCode::None || i >= kKeyCodeCount || held_[i] == down)
        return;
    held_[i] = down;
    (down ? wentDown_ : wentUp_)[i] = true;
}

bool Input::applyPointer(PointerInput& event) {
    if (event.pointerId < 0) {
        mousePosition_ = event.position;
        if (event.phase != PointerPhase::Move) {
            applyKey(mouseKey(event.button), event.phase == PointerPhase::Down);
        }
        return true;
    }
    // Changes the queued event itself, so the returned list also says Primary.
    event.button = PointerButton::Primary;
    Touch* touch = findTouch(event.pointerId);
    if (event.phase == PointerPhase::Down) {
        // A second down for a finger already on the screen is a platform glitch: dropped.
        if (touch)
            return false;
        touches_.push_back({event.pointerId, event.position, {}, TouchPhase::Began});
        return true;
    }
    // A touch's move or up without a live down is dropped.
    if (!touch)
        return false;
    // Adds up over the frame: moves from x 10 to 14 to 20 give a delta of 10.
    touch->delta = touch->delta + (event.position - touch->position);
    touch->position = event.position;
    // Began outlasts moves in its first frame, but Ended replaces it.
    if (event.phase == PointerPhase::Up) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

Touch* Input::findTouch(int id) {
    for (Touch& t : touches_) {
        // An id lifted and pressed again in one frame gets a second entry.
        if (t.id == id && t.phase != TouchPhase::Ended)
            return &t;
    }
    return nullptr;
}

}  // namespace engine
