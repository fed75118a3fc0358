#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class EventSystem;
class Object;

// Left mouse button and every touch are Primary; the right button is Secondary.
enum class PointerButton { Primary, Secondary, Middle };

// What a pointer handler is told. Positions are screen pixels (origin bottom-left, y up).
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    // Where the current press began; the current position for events outside a press.
    Vec2 pressPosition;
    Vec2 position;
    // Movement since this pointer's previous event.
    Vec2 delta;
    // The topmost widget at `position` (at the release, for end of drag); empty when nothing
    // catches the pointer there.
    Ref<Object> objectUnderPointer;
    bool dragging = false;
    // The event system dispatching this event; valid only during the call.
    EventSystem* eventSystem = nullptr;
};

// Pointer handlers a component opts into. An event goes to the topmost widget under the pointer
// and bubbles up to the nearest object with an active, enabled component handling that kind;
// every such component on that object is called. Enter and exit go to each object whose subtree
// the pointer enters or leaves. Drag events go to the object that handled drags at the press.
class PointerDownHandler {
public:
    virtual void onPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void onPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A press and release over the same handler, without a drag taken over by another object.
class PointerClickHandler {
public:
    virtual void onPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class PointerEnterHandler {
public:
    virtual void onPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void onPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

// Sent once the pointer has moved past the drag threshold, to the drag handler's object.
class BeginDragHandler {
public:
    virtual void onBeginDrag(const PointerEvent& event) = 0;

protected:
    ~BeginDragHandler() = default;
};

// Every pointer move while dragging.
class DragHandler {
public:
    virtual void onDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

// The release that ends a drag; objectUnderPointer is the drop target.
class EndDragHandler {
public:
    virtual void onEndDrag(const PointerEvent& event) = 0;

protected:
    ~EndDragHandler() = default;
};

}  // namespace engine
