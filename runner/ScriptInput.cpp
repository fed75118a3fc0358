/*
 * Turns a script's pointer and key actions into input events on the scene's event system, running
 * session frames between events so the game can react. A pointer action first resolves its object
 * to a screen point, then lifts a button an earlier press left down, and only then sends its own
 * events. That button is remembered in `session.heldAt`, which pressObject sets and releaseHeld
 * clears. An aim that fails returns before any event is sent, so a held button stays as it was.
 * Key actions skip the aiming and leave the held button alone.
 */
#include "runner/ScriptInput.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectLookup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kMouse = engine::Input::kMouse;
// Frames a drag takes between its press and its release.
constexpr int kDragSteps = 6;
// The grid searched for a spot no widget covers (drag ... nothing).
constexpr int kFreeSpotGrid = 16;

// A point whose raycast reached the wanted object, with the event system that answered, so the
// caller sends its events to that same one.
struct Aim {
    engine::EventSystem* events = nullptr;
    engine::Vec2 point;
};

std::string describe(const engine::Object& object) {
    return "\"" + object.path() + "\"";
}

// Where to put the pointer for the object, checked as the player would see it.
std::optional<Aim> aimAt(Session& session, std::string_view path, StepOutcome& outcome) {
    std::string error;
    engine::Object* target = engine::findObjectByPath(session.engine(), path, error);
    engine::EventSystem* events = engine::EventSystem::find(session.engine());
    // Each lookup tolerates a null from the one before, so the chain below can report the first
    // thing that is wrong.
    const auto* rect = target ? target->get<engine::RectTransform>() : nullptr;
    const auto screen = rect ? rect->screenRect() : std::nullopt;
    if (!target) {
        outcome = StepOutcome::failed(error);
    } else if (!events) {
        outcome = StepOutcome::failed("no event system takes input");
    } else if (!target->activeInHierarchy()) {
        outcome = StepOutcome::failed(describe(*target) + " is not shown");
    } else if (!screen) {
        outcome = StepOutcome::failed(describe(*target) + " is not on a canvas");
    } else {
        const engine::Vec2 centre = screen->center();
        const engine::Object* hit = events->raycast(centre);
        // A hit on a child counts, since a button's label may lie over its centre; a hit on a
        // parent or a neighbour does not.
        if (hit && (hit == target || hit->isDescendantOf(*target)))
            return Aim{events, centre};
        outcome =
            StepOutcome::failed(describe(*target) + " is covered by " +
                                (hit ? describe(*hit) : std::string("nothing that takes a tap")));
    }
    return std::nullopt;
}

std::optional<engine::Vec2> freeSpot(const engine::EventSystem& events) {
    for (const engine::Canvas* canvas : events.canvasesBottomFirst()) {
        const engine::Rect area = canvas->rootFrame().screenRect();
        for (int row = 0; row < kFreeSpotGrid; ++row) {
            for (int column = 0; column < kFreeSpotGrid; ++column) {
                // The centre of a grid cell, so no point lies on the canvas edge: on a canvas 1600
                // wide starting at 0, the columns fall at 50, 150 and so on to 1550.
                const engine::Vec2 point{
                    area.min.x + area.size.x * (static_cast<float>(column) + 0.5f) / kFreeSpotGrid,
                    area.min.y + area.size.y * (static_cast<float>(row) + 0.5f) / kFreeSpotGrid};
                if (!events.raycast(point))
                    return point;
            }
        }
    }
    return std::nullopt;
}

// Lifts a button left down by `press`.
StepOutcome releaseHeld(Session& session, engine::EventSystem& events) {
    if (!session.heldAt)
        return StepOutcome::done();
    events.input().pointerUp(kMouse, engine::PointerButton::Primary, *session.heldAt);
    // Cleared before the frame, so a frame that fails for lack of time does not leave a lifted
    // button marked as held.
    session.heldAt.reset();
    return session.runFrames(1);
}

}  // namespace

StepOutcome tapObject(Session& session, std::string_view path, engine::PointerButton button) {
    StepOutcome outcome;
    const auto aim = aimAt(session, path, outcome);
    if (!aim)
        return outcome;
    if (outcome = releaseHeld(session, *aim->events); !outcome.ok())
        return outcome;
    aim->events->input().pointerDown(kMouse, button, aim->point);
    if (outcome = session.runFrames(1); !outcome.ok())
        return outcome;
    aim->events->input().pointerUp(kMouse, button, aim->point);
    return session.runFrames(1);
}

StepOutcome pressObject(Session& session, std::string_view path) {
    StepOutcome outcome;
    const auto aim = aimAt(session, path, outcome);
    if (!aim)
        return outcome;
    if (outcome = releaseHeld(session, *aim->events); !outcome.ok())
        return outcome;
    aim->events->input().pointerDown(kMouse, engine::PointerButton::Primary, aim->point);
    // Noted before the frame runs, so the button is still known to be down if that frame fails.
    session.heldAt = aim->point;
    return session.runFrames(1);
}

StepOutcome dragObject(Session& session, std::string_view from, std::string_view to) {
    StepOutcome outcome;
    const auto start = aimAt(session, from, outcome);
    if (!start)
        return outcome;
    std::optional<engine::Vec2> end;
    // Taken before the path lookup, so an object whose path is this word cannot be named as the
    // target.
    if (to == "nothing") {
        end = freeSpot(*start->events);
        if (!end)
            return StepOutcome::failed("every spot of the screen is covered by a widget");
    } else if (const auto aim = aimAt(session, to, outcome)) {
        end = aim->point;
    } else {
        return outcome;
    }
    engine::Input& input = start->events->input();
    if (outcome = releaseHeld(session, *start->events); !outcome.ok())
        return outcome;
    input.pointerDown(kMouse, engine::PointerButton::Primary, start->point);
    if (outcome = session.runFrames(1); !outcome.ok())
        return outcome;
    for (int step = 1; step <= kDragSteps; ++step) {
        // Runs from 1/6 to 1, so the last move reaches the end before the button goes up: a drag
        // from x 100 to x 400 passes 150, 200, 250, 300 and 350.
        const float t = static_cast<float>(step) / kDragSteps;
        input.pointerMove(kMouse, start->point + (*end - start->point) * t);
        if (outcome = session.runFrames(1); !outcome.ok())
            return outcome;
    }
    input.pointerUp(kMouse, engine::PointerButton::Primary, *end);
    return session.runFrames(1);
}

StepOutcome holdKey(Session& session, engine::KeyCode key, bool down) {
    engine::EventSystem* events = engine::EventSystem::find(session.engine());
    if (!events)
        return StepOutcome::failed("no event system takes input");
    if (down)
        events->input().keyDown(key);
    else
        events->input().keyUp(key);
    return session.runFrames(1);
}

StepOutcome pressKey(Session& session, engine::KeyCode key) {
    StepOutcome outcome = holdKey(session, key, true);
    return outcome.ok() ? holdKey(session, key, false) : outcome;
}
