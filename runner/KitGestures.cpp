#include "runner/KitGestures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PlayerOptions.h"
#include "game/services/playerkit/CameraController.h"
#include "game/services/playerkit/PlayerInput.h"
#include "game/services/playerkit/PlayerMovement.h"

namespace {

// Touch ids of the two fingers; the mouse of the pointer commands has its own id.
constexpr int kStickFinger = 0;
constexpr int kLookFinger = 1;
// How far a look drag moves in one frame, about a quick swipe.
constexpr float kDragPixelsPerFrame = 30;
// How close the heading and the tilt must come to the wanted ones.
constexpr float kFacingToleranceDegrees = 0.5f;
// The grid searched for a spot no widget covers.
constexpr int kFreeSpotGrid = 16;

float degreesOf(float radians) {
    return radians / engine::kDegToRad;
}

// An angle difference brought into (-180, 180].
float wrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180)
        return degrees - 360;
    return degrees <= -180 ? degrees + 360 : degrees;
}

engine::Vec3 level(engine::Vec3 v) {
    return {v.x, 0, v.z};
}

std::string wholeDegrees(float degrees) {
    return std::to_string(std::lround(degrees)) + " degrees";
}

// ---- Where the fingers go ----

// The kit splits the screen in halves and gives the stick a fixed travel for a full push; its
// own rules say where and how much.
float kitStickRadius() {
    return PlayerInput{}.stickRadius;
}

engine::Vec2 screenOf(const engine::EventSystem& events) {
    const std::vector<engine::Canvas*> canvases = events.canvasesBottomFirst();
    const float middle = PlayerInput::screenMiddleOf(events);
    return canvases.empty() ? engine::Vec2{2 * middle, middle} : canvases.front()->screenSize();
}

// A point of the stick's or the look's half of the screen that no widget covers, so the kit takes
// the touch that begins there. The stick is on the left, on the right for a left-handed player.
std::optional<engine::Vec2> freeSpotOn(const engine::EventSystem& events, bool forStick) {
    const bool leftHanded =
        player_options::peek(events.engine().prefs(), player_options::LeftHanded) != 0;
    const bool rightHalf = forStick == leftHanded;
    const engine::Vec2 screen = screenOf(events);
    const float middle = PlayerInput::screenMiddleOf(events);
    const float left = rightHalf ? middle : 0;
    const float width = rightHalf ? screen.x - middle : std::min(middle, screen.x);
    for (int row = 0; row < kFreeSpotGrid && width > 0; ++row) {
        for (int column = 0; column < kFreeSpotGrid; ++column) {
            const engine::Vec2 point{
                left + width * (static_cast<float>(column) + 0.5f) / kFreeSpotGrid,
                screen.y * (static_cast<float>(row) + 0.5f) / kFreeSpotGrid};
            if (!events.raycast(point))
                return point;
        }
    }
    return std::nullopt;
}

// ---- Looking ----

engine::Vec3 aimPoint(const engine::Object& target) {
    std::vector<engine::Collider*> colliders;
    target.collectInChildren(colliders);
    for (const engine::Collider* collider : colliders) {
        const engine::WorldShape shape = collider->worldShape();
        if (shape.kind != engine::ShapeKind::HeightField)
            return engine::bounds(shape).center();
    }
    return target.transform().position();
}

struct Facing {
    float heading = 0;
    // Only with a view to tilt.
    std::optional<float> pitch;
};

Facing facingOf(const ScriptPlayer& player) {
    Facing now{player.body->transform().localEulerAngles().y, std::nullopt};
    if (const CameraController* view = player.view.get())
        now.pitch = view->pitch;
    return now;
}

// The heading and tilt that look at `point`; the heading stays when the point is straight above
// or below, the tilt within the view's limits.
Facing facingTowards(const ScriptPlayer& player, engine::Vec3 point) {
    Facing wanted = facingOf(player);
    const engine::Vec3 flat = level(point - player.body->transform().position());
    if (flat.length() > 1e-4f)
        wanted.heading = degreesOf(std::atan2(flat.x, flat.z));
    if (const CameraController* view = player.view.get()) {
        const engine::Vec3 eye = view->viewOrigin();
        const float below = degreesOf(std::atan2(eye.y - point.y, level(point - eye).length()));
        wanted.pitch = std::clamp(below, view->minPitch, view->maxPitch);
    }
    return wanted;
}

// Pixels that turn by `degrees` at `sensitivity` degrees per pixel; none when the input turns
// nothing.
float pixelsFor(float degrees, float sensitivity) {
    return sensitivity > 0 ? degrees / sensitivity : 0;
}

// The look drag that turns the player from `now` to `wanted`: sideways turns, upward looks up
// (down for a player who inverts it), by the player's look speed.
engine::Vec2 dragBetween(const ScriptPlayer& player, const Facing& now, const Facing& wanted) {
    const engine::PrefStore& prefs = player.movement->engine().prefs();
    const float speed =
        static_cast<float>(player_options::peek(prefs, player_options::LookSensitivity)) / 100;
    const float upward =
        player_options::peek(prefs, player_options::InvertLook) != 0 ? 1.0f : -1.0f;
    engine::Vec2 drag{pixelsFor(wrapDegrees(wanted.heading - now.heading),
                                player.movement->lookSensitivity * speed),
                      0};
    if (const CameraController* view = player.view.get(); view && now.pitch && wanted.pitch)
        drag.y = upward * pixelsFor(*wanted.pitch - *now.pitch, view->lookSensitivity * speed);
    return drag;
}

StepOutcome dragLook(Session& session, engine::EventSystem& events, engine::Vec2 drag) {
    const float longest = std::max(std::fabs(drag.x), std::fabs(drag.y));
    if (longest < 1e-3f)
        return StepOutcome::done();
    const auto start = freeSpotOn(events, false);
    if (!start)
        return StepOutcome::failed("no spot of the look's half of the screen is free for a drag");
    engine::Input& input = events.input();
    input.pointerDown(kLookFinger, engine::PointerButton::Primary, *start);
    if (StepOutcome outcome = session.runFrames(1); !outcome.ok())
        return outcome;
    const int steps = static_cast<int>(std::ceil(longest / kDragPixelsPerFrame));
    for (int step = 1; step <= steps; ++step) {
        input.pointerMove(kLookFinger, *start + drag * (static_cast<float>(step) / steps));
        if (StepOutcome outcome = session.runFrames(1); !outcome.ok())
            return outcome;
    }
    input.pointerUp(kLookFinger, engine::PointerButton::Primary, *start + drag);
    return session.runFrames(1);
}

StepOutcome checkFacing(const ScriptPlayer& player, const Facing& wanted) {
    if (!player.alive())
        return StepOutcome::failed("the player is gone");
    const Facing now = facingOf(player);
    if (std::fabs(wrapDegrees(now.heading - wanted.heading)) > kFacingToleranceDegrees)
        return StepOutcome::failed("the player turned to heading " +
                                   wholeDegrees(wrapDegrees(now.heading)) + ", not " +
                                   wholeDegrees(wrapDegrees(wanted.heading)));
    if (now.pitch && wanted.pitch &&
        std::fabs(*now.pitch - *wanted.pitch) > kFacingToleranceDegrees)
        return StepOutcome::failed("the view tilts " + wholeDegrees(*now.pitch) + ", not " +
                                   wholeDegrees(*wanted.pitch));
    return StepOutcome::done();
}

// ---- Walking ----

// The stick's push, -1..1 on each axis, that walks the player straight along `way` (level).
engine::Vec2 stickPushAlong(const engine::Transform& body, engine::Vec3 way) {
    const engine::Quat heading = engine::Quat::axisAngle({0, 1, 0}, body.localEulerAngles().y);
    const engine::Vec2 local{way.dot(heading.rotate({1, 0, 0})),
                             way.dot(heading.rotate({0, 0, 1}))};
    const float length = local.length();
    return length > 0 ? local * (1.0f / length) : engine::Vec2{};
}

}  // namespace

StepOutcome lookAt(Session& session, const ScriptPlayer& player, const engine::Object& target) {
    engine::EventSystem* events = engine::EventSystem::find(session.engine());
    if (!events)
        return StepOutcome::failed("no event system takes input");
    if (!player.alive())
        return StepOutcome::failed("the player is gone");
    // Worked out before any frame runs: the target may be gone by the end.
    const Facing wanted = facingTowards(player, aimPoint(target));
    const engine::Vec2 drag = dragBetween(player, facingOf(player), wanted);
    if (StepOutcome outcome = dragLook(session, *events, drag); !outcome.ok())
        return outcome;
    return checkFacing(player, wanted);
}

StepOutcome walkWithin(Session& session, const ScriptPlayer& player,
                       const engine::Ref<engine::Object>& target, float reach,
                       const std::string& name, const std::function<bool()>& giveUp) {
    engine::EventSystem* events = engine::EventSystem::find(session.engine());
    if (!events)
        return StepOutcome::failed("no event system takes input");
    bool lost = false;
    const auto arrived = [&] {
        if (!target || !player.alive()) {
            lost = true;
            return true;
        }
        return level(target->transform().position() - player.body->transform().position())
                   .length() <= reach;
    };
    if (arrived())
        return lost ? StepOutcome::failed(name + " or the player is gone") : StepOutcome::done();
    const auto start = freeSpotOn(*events, true);
    if (!start)
        return StepOutcome::failed("no spot of the stick's half of the screen is free");
    engine::Input& input = events->input();
    // The kit takes the stick's centre from the frame the finger comes down.
    input.pointerDown(kStickFinger, engine::PointerButton::Primary, *start);
    if (StepOutcome outcome = session.runFrames(1); !outcome.ok())
        return outcome;
    const StepOutcome walked = session.runUntil(
        [&] {
            if (arrived() || (giveUp && giveUp()))
                return true;
            const engine::Transform& body = player.body->transform();
            const engine::Vec3 way = level(target->transform().position() - body.position());
            input.pointerMove(kStickFinger, *start + stickPushAlong(body, way) * kitStickRadius());
            return false;
        },
        "the player to reach " + name);
    input.pointerUp(kStickFinger, engine::PointerButton::Primary, *start);
    if (!walked.ok())
        return walked;
    if (lost)
        return StepOutcome::failed(name + " or the player is gone");
    return session.runFrames(1);
}
