#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Engine;
class Object;

// Turns the platform's input into pointer events on widgets and keeps the selected object. It
// owns the Input the platform feeds; once created it runs in the engine's Input phase each frame:
// it applies the queued input, then dispatches every pointer event of the frame in order.
// Keep one per run, on an object kept across scenes, so input state survives scene changes.
// Hover (enter and exit) follows pointer events; a widget moving under a still mouse is entered
// at the next move. Handlers must not destroy the event system's own object at once.
class EventSystem : public Component {
public:
    Input& input() { return input_; }
    const Input& input() const { return input_; }

    // The last selectable pressed (or set here); empty after a press on anything else.
    Object* selected() const { return selected_.get(); }
    void setSelected(Object* object) { selected_ = object; }

    // How far (in pixels) a pressed pointer moves before a drag begins.

    // The topmost widget at a screen point over every active root canvas, or nullptr.
    Object* raycast(Vec2 screenPoint) const;
    // Canvases sign in when created, so hit tests never search the scenes.
    void addCanvas(Canvas& canvas);
    // The screen size in canvas units, given to every canvas signed in now and to each one that
    // signs in later (a scene loaded afterwards); until set, canvases keep the size they were
    // built with.
    void setCanvasScreenSize(Vec2 units);
    // The player's text size, handed on to the canvases like the screen size.
    void setTextScale(float scale);
    float textScale() const { return textScale_; }
    // Device pixels per point of the screen the canvases are fitted to, for pictures drawn as
    // finely as it shows them.
    void setPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    // Whether anything draws the canvases (see ScreenShape::drawn).
    void setScreenDrawn(bool drawn) { screenDrawn_ = drawn; }
    bool screenDrawn() const { return screenDrawn_; }
    // The player's high-contrast look, handed on the same way.
    void setHighContrast(bool on);
    bool highContrast() const { return highContrast_; }
    // The active root canvases, bottom first: the order to draw them in.
    std::vector<Canvas*> canvasesBottomFirst() const;

    // One Input phase; the engine calls it each frame once this component is created.
    void processFrame();

    static EventSystem* find(const Engine& engine);

protected:
    void onCreate() override;
    // Takes in every canvas already there: they may have been created before this.
    void onEnable() override;

private:
    void registerWithEngine() override;
    void unregisterFromEngine() override;

    struct Press {
        bool active = false;
        Vec2 pressPosition;
        // The object that took the press (down handler, else click handler).
        Ref<Object> pressTarget;
        Ref<Object> dragTarget;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    struct PointerState {
        int id = 0;
        Vec2 position;
        // The hovered object and its ancestors, deepest first.
        std::vector<Ref<Object>> hovered;
        std::array<Press, 3> presses;
    };

    // The state of a pointer, made at `position` the first time the pointer is seen.
    PointerState& pointer(int id, Vec2 position);
    Object* hitAt(Vec2 screenPoint);
    void handle(const PointerInput& input);
    void press(PointerState& state, PointerButton button, PointerEvent& event);
    void move(PointerState& state, PointerEvent& event);
    void release(PointerState& state, PointerButton button, PointerEvent& event);
    void updateHover(PointerState& state, Object* target, const PointerEvent& event);

    Input input_;
    Ref<Object> selected_;
    float dragThreshold_ = 5;
    std::vector<PointerState> pointers_;
    // Every canvas known, active or not; dead ones are dropped when met.
    std::vector<Ref<Canvas>> canvases_;
    // Active root canvases of the frame being processed, bottom first, sorted on first need.
    std::vector<Ref<Canvas>> frameCanvases_;
    bool canvasesFound_ = false;
    std::optional<Vec2> canvasScreenSize_;
    float textScale_ = 1;
    float pixelsPerPoint_ = 1;
    bool screenDrawn_ = true;
    bool highContrast_ = false;
};

}  // namespace engine
