#pragma once

#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Engine;
}

// The kit's view of the player's controls: keys, touches and the mouse from the engine's event
// system. A touch, a right-button drag or a left click that begins over a widget belongs to the
// widget (the fire control, the menus) and is left out. Without an event system (a bare test
// scene) every control reads as idle.
class PlayerInput {
public:
    // Looks the event system up; it searches only while none is known.
    void attach(engine::Engine& engine);
    // Once a frame: notes where new touches began and forgets ended ones, and how far the mouse
    // moved with the right button held.
    void update();

    bool keyHeld(engine::KeyCode code) const;
    bool keyWentDown(engine::KeyCode code) const;

    // -1..1 on each axis from W/A/S/D (x to the right, y forward).
    engine::Vec2 moveKeys() const;
    // The finger on the stick: where it came down on the stick's half of the screen (the left,
    // the right for a left-handed player) and where it is now, in screen units.
    struct StickTouch {
        engine::Vec2 start, position;
    };
    std::optional<StickTouch> stickTouch() const;
    // The stick's tilt: the finger's offset from its start over stickRadius, at most 1 long, so
    // a half push walks at half speed (screen y is up, so pushing up walks forward).
    engine::Vec2 moveStick() const;
    // How far the touches on the other half, and the mouse with the right button held, moved
    // this frame, in pixels, by the player's look sensitivity (y turned over if they invert it).
    engine::Vec2 lookDrag() const;
    // A left click went down this frame on free screen space: the desktop's tap on the fire
    // control. A click on a widget, or one that a widget took and hid itself over, is not one.
    bool clickedFreeSpace() const;

    // Where the move and look halves meet: half the width of the screen the canvases are laid
    // out for, in screen units.
    float screenMiddle() const;
    static float screenMiddleOf(const engine::EventSystem& events);
    // Screen units of finger travel for a full push.
    float stickRadius = 40;

private:
    const engine::Input* input() const { return events_ ? &events_->input() : nullptr; }
    // The start of a touch the kit follows, or nullptr for one it leaves to the widgets.
    const engine::Vec2* startOf(const engine::Touch& touch) const;
    void updateMouseLook();
    void readOptions();
    bool onStickSide(engine::Vec2 start) const;

    engine::Ref<engine::EventSystem> events_;
    engine::Engine* engine_ = nullptr;
    // The player's options, read each frame.
    bool stickOnRight_ = false, invertLook_ = false;
    float lookScale_ = 1;
    std::map<int, engine::Vec2> starts_;
    bool mouseLooking_ = false;
    engine::Vec2 lastMouse_;
    engine::Vec2 mouseDrag_;
};
