/*
 * Turns each frame's pointer inputs into hover, press, drag and click calls on the objects under
 * the pointers. A hook in the input phase runs processFrame, which passes the inputs in order to
 * handle; that finds the object hit and goes on to press, move or release. These share one
 * PointerState per pointer, holding its last position, its hovered chain and a Press for each
 * button. The canvases to hit come from a list that canvases join through addCanvas, and which
 * also receives the screen size, text scale and contrast settings.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Selectable.h"

namespace engine {

using namespace pointer_dispatch;

namespace {

// The enum value doubles as the index into a pointer's presses; move casts the index back to a
// button, so the two must stay in step.
std::size_t slot(PointerButton button) {
    return static_cast<std::size_t>(button);
}

bool contains(const std::vector<Ref<Object>>& chain, const Ref<Object>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

void EventSystem::onCreate() {
    // The hook holds a Ref rather than a bare this, so it does nothing once the component is gone.
    engine().addPhaseHook(FramePhase::Input, [self = Ref<EventSystem>(this)] {
        if (EventSystem* events = self.get())
            events->processFrame();
    });
}

void EventSystem::registerWithEngine() {
    engine().signedIn().add(typeid(EventSystem), *this);
}

void EventSystem::unregisterFromEngine() {
    engine().signedIn().remove(typeid(EventSystem), *this);
}

EventSystem* EventSystem::find(const Engine& engine) {
    return engine.findSignedIn<EventSystem>();
}

// Starts the list afresh, which also picks up canvases created while there was no event system to
// sign in to.
void EventSystem::onEnable() {
    canvases_.clear();
    for (Canvas* canvas : engine().findAllOfType<Canvas>(true))
        addCanvas(*canvas);
}

void EventSystem::addCanvas(Canvas& canvas) {
    const Ref<Canvas> added(canvas);
    // A canvas can arrive both from its own onCreate and from onEnable, so it is listed once,
    // though the settings are applied each time.
    if (std::find(canvases_.begin(), canvases_.end(), added) == canvases_.end())
        canvases_.push_back(added);
    // Until a screen size has been set, the canvas keeps its own.
    if (canvasScreenSize_)
        canvas.setScreenSize(*canvasScreenSize_);
    canvas.setTextScale(textScale_);
    canvas.setHighContrast(highContrast_);
}

void EventSystem::setCanvasScreenSize(Vec2 units) {
    // Kept as well as passed on, so canvases added later get the same size.
    canvasScreenSize_ = units;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (Canvas* alive = canvas.get())
            alive->setScreenSize(units);
    }
}

void EventSystem::setTextScale(float scale) {
    textScale_ = scale;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (Canvas* alive = canvas.get())
            alive->setTextScale(scale);
    }
}

void EventSystem::setHighContrast(bool on) {
    highContrast_ = on;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (Canvas* alive = canvas.get())
            alive->setHighContrast(on);
    }
}

std::vector<Canvas*> EventSystem::canvasesBottomFirst() const {
    std::vector<Canvas*> known;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (Canvas* alive = canvas.get())
            known.push_back(alive);
    }
    return inDrawOrder(std::move(known));
}

Object* EventSystem::raycast(Vec2 screenPoint) const {
    return raycastCanvases(canvasesBottomFirst(), screenPoint);
}

Object* EventSystem::hitAt(Vec2 screenPoint) {
    // The draw order is worked out at the first hit test of a frame and reused until processFrame
    // clears it, so a canvas added by a handler is not hit before the next frame.
    if (!canvasesFound_) {
        std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
        for (Canvas* canvas : canvasesBottomFirst())
            frameCanvases_.emplace_back(canvas);
        canvasesFound_ = true;
    }
    // Walks from the topmost canvas down; each Ref is checked again because a handler may have
    // destroyed its canvas since the list was made.
    for (auto it = frameCanvases_.rbegin(); it != frameCanvases_.rend(); ++it) {
        if (const Canvas* canvas = it->get()) {
            if (Object* found = raycastCanvas(*canvas, screenPoint))
                return found;
        }
    }
    return nullptr;
}

void EventSystem::processFrame() {
    // Called before the active check, so inputs returned while this component is inactive are
    // dropped here instead of handled.
    const std::vector<PointerInput>& inputs = input_.beginFrame();
    if (!isActiveAndEnabled())
        return;
    for (const PointerInput& in : inputs)
        handle(in);
    frameCanvases_.clear();
    canvasesFound_ = false;
}

EventSystem::PointerState& EventSystem::pointer(int id, Vec2 position) {
    for (PointerState& state : pointers_) {
        if (state.id == id)
            return state;
    }
    // A new pointer starts at the position of its first input, so that event's delta is zero.
    // Adding one may move the others in memory and invalidate references to them.
    PointerState& added = pointers_.emplace_back();
    added.id = id;
    added.position = position;
    return added;
}

void EventSystem::handle(const PointerInput& in) {
    // Handlers never add pointers, so this reference holds for the whole event.
    PointerState& state = pointer(in.pointerId, in.position);
    PointerEvent event;
    event.pointerId = in.pointerId;
    event.button = in.button;
    event.position = in.position;
    event.pressPosition = in.position;
    // Must be taken before state.position is overwritten below, or it would always be zero.
    event.delta = in.position - state.position;
    event.eventSystem = this;
    state.position = in.position;
    event.objectUnderPointer = hitAt(in.position);

    switch (in.phase) {
        case PointerPhase::Down:
            press(state, in.button, event);
            break;
        case PointerPhase::Move:
            move(state, event);
            break;
        case PointerPhase::Up:
            release(state, in.button, event);
            break;
    }
}

void EventSystem::press(PointerState& state, PointerButton button, PointerEvent& event) {
    // Hover goes first, so an object hears that the pointer entered before it hears the press.
    updateHover(state, event.objectUnderPointer.get(), event);
    Press& press = state.presses[slot(button)];
    // A second down of a button already held is ignored, keeping the first press's position and
    // targets.
    if (press.active)
        return;
    // Read again from the event's Ref, as the hover handlers just run may have destroyed the
    // object.
    Object* hit = event.objectUnderPointer.get();

    // Pressing anything but the selected selectable clears the selection; a selectable that
    // takes the press selects itself.
    if (nearestWith<Selectable>(hit) != selected())
        setSelected(nullptr);
    // Looked up before the down handlers run, since they may change the hierarchy.
    const Ref<Object> clickHandler = nearestWith<PointerClickHandler>(hit);
    press.active = true;
    press.pressPosition = event.position;
    press.dragTarget = nearestWith<DragHandler>(hit);
    press.dragging = false;
    press.eligibleForClick = true;
    const Ref<Object> downHandler = bubble(hit, &PointerDownHandler::onPointerDown, event);
    // The object that took the down also gets the up; without one, the click handler stands in, so
    // a click needs no down handler.
    press.pressTarget = downHandler ? downHandler : clickHandler;
}

void EventSystem::move(PointerState& state, PointerEvent& event) {
    // Runs even for a move of zero length, as widgets may have moved under a still pointer.
    updateHover(state, event.objectUnderPointer.get(), event);
    if (event.delta.x == 0 && event.delta.y == 0)
        return;
    for (std::size_t b = 0; b < state.presses.size(); ++b) {
        Press& press = state.presses[b];
        if (!press.active || !press.dragTarget)
            continue;
        // One move serves every held button, so the event is refitted to each press in turn.
        event.button = static_cast<PointerButton>(b);
        event.pressPosition = press.pressPosition;
        // Measured from the press position, not from the last move, so slow drags count too: with
        // a threshold of 10, ten moves of 1 in one direction start a drag. The same move then goes
        // on to send onDrag.
        if (!press.dragging && (event.position - press.pressPosition).length() >= dragThreshold_) {
            press.dragging = true;
            event.dragging = true;
            send(press.dragTarget.get(), &BeginDragHandler::onBeginDrag, event);
        }
        if (!press.dragging)
            continue;
        // A drag taken by another object ends the press: no click follows.
        if (press.pressTarget != press.dragTarget) {
            // Emptying the target first means the release will not send this object a second up.
            // An object that is its own drag target skips this step and can still be clicked.
            const Ref<Object> pressed = std::exchange(press.pressTarget, {});
            press.eligibleForClick = false;
            send(pressed.get(), &PointerUpHandler::onPointerUp, event);
        }
        event.dragging = true;
        send(press.dragTarget.get(), &DragHandler::onDrag, event);
    }
}

void EventSystem::release(PointerState& state, PointerButton button, PointerEvent& event) {
    // The slot is emptied before any handler runs, so the button is already free for a new press.
    const Press press = std::exchange(state.presses[slot(button)], {});
    if (press.active) {
        event.pressPosition = press.pressPosition;
        event.dragging = press.dragging;
        const Ref<Object> clickHandler =
            nearestWith<PointerClickHandler>(event.objectUnderPointer.get());
        send(press.pressTarget.get(), &PointerUpHandler::onPointerUp, event);
        // The click goes through only if the release finds the same click handler that holds the
        // press: pressing one button and releasing over another clicks neither.
        if (press.eligibleForClick && press.pressTarget && press.pressTarget == clickHandler) {
            send(press.pressTarget.get(), &PointerClickHandler::onPointerClick, event);
        }
        if (press.dragging)
            send(press.dragTarget.get(), &EndDragHandler::onEndDrag, event);
    }
    if (event.pointerId >= 0) {
        // A finger that leaves the screen leaves whatever it hovered and is forgotten.
        updateHover(state, nullptr, event);
        const int id = event.pointerId;
        // This invalidates state, so it has to come after the last use of it, and nothing may
        // follow but the return.
        std::erase_if(pointers_, [id](const PointerState& s) { return s.id == id; });
        return;
    }
    // The release may have moved widgets (a drop), so the mouse's hover is found afresh.
    updateHover(state, hitAt(event.position), event);
}

// Hover covers the target and all its ancestors. Moving from child A to child B of one panel sends
// an exit to A and an enter to B, while the panel hears nothing.
void EventSystem::updateHover(PointerState& state, Object* target, const PointerEvent& event) {
    std::vector<Ref<Object>> chain;
    for (Object* o = target; o; o = o->parent())
        chain.emplace_back(o);
    if (chain == state.hovered)
        return;
    // The new chain is stored before any handler is called, so the handlers run with the state up
    // to date.
    const std::vector<Ref<Object>> previous = std::exchange(state.hovered, chain);

    PointerEvent hover = event;
    hover.objectUnderPointer = target;
    for (const Ref<Object>& left : previous) {
        // Objects destroyed while hovered are skipped, and exits are all sent before the first
        // enter.
        if (left && !contains(chain, left)) {
            send(left.get(), &PointerExitHandler::onPointerExit, hover);
        }
    }
    for (const Ref<Object>& entered : chain) {
        if (!contains(previous, entered)) {
            send(entered.get(), &PointerEnterHandler::onPointerEnter, hover);
        }
    }
}

}  // namespace engine
