#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One pointer event as the platform reports it.
struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    Vec2 position;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen. delta is its movement during this frame; a touch that ended stays
// listed, as Ended, for the frame it ended in.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard, mouse and touch state for the game to read, fed by the platform as events. Events
// wait in order until beginFrame, which applies them and computes this frame's edges (went down,
// went up). Pointer id kMouse (any negative id) is the mouse; ids from 0 are touches, and every
// touch is the primary button.
class Input {
public:
    static constexpr int kMouse = -1;

    // From the platform, at any time.
    void keyDown(KeyCode code) { keyQueue_.push_back({code, true}); }
    void keyUp(KeyCode code) { keyQueue_.push_back({code, false}); }
    void pointerDown(int pointerId, PointerButton button, Vec2 position);
    void pointerMove(int pointerId, Vec2 position);
    void pointerUp(int pointerId, PointerButton button, Vec2 position);

    // Applies the queued events, once at the start of each frame. Returns the pointer events of
    // this frame in order, for the event system; valid until the next call.
    const std::vector<PointerInput>& beginFrame();

    // A code outside the enum (read from a damaged binding) is never held.
    bool keyHeld(KeyCode code) const { return test(held_, code); }
    bool keyWentDown(KeyCode code) const { return test(wentDown_, code); }
    bool keyWentUp(KeyCode code) const { return test(wentUp_, code); }
    // Whether keys can be waited for: the platform said a keyboard is at hand, or a key of one
    // has gone down since the run began (a touch-only device never sends one; the mouse's
    // buttons do not count). Once true it stays true.
    bool keyboardAtHand() const { return keyboardAtHand_; }
    // From the platform, when it knows a keyboard is there before any key is pressed.
    void reportKeyboard() { keyboardAtHand_ = true; }

    std::size_t touchCount() const { return touches_.size(); }
    const Touch& touch(std::size_t i) const { return touches_[i]; }
    const std::vector<Touch>& touches() const { return touches_; }
    Vec2 mousePosition() const { return mousePosition_; }

private:
    struct KeyEvent {
        KeyCode code;
        bool down;
    };
    using KeyBits = std::bitset<kKeyCodeCount>;
    static std::size_t index(KeyCode code) { return static_cast<std::size_t>(code); }
    static bool test(const KeyBits& bits, KeyCode code) {
        return index(code) < kKeyCodeCount && bits[index(code)];
    }
    void applyKey(KeyCode code, bool down);
    // Updates touches or the mouse; false when the event belongs to no known touch.
    bool applyPointer(PointerInput& event);
    Touch* findTouch(int id);

    std::vector<KeyEvent> keyQueue_;
    std::vector<PointerInput> pointerQueue_;
    std::vector<PointerInput> framePointers_;
    KeyBits held_;
    KeyBits wentDown_;
    KeyBits wentUp_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    bool keyboardAtHand_ = false;
};

}  // namespace engine
