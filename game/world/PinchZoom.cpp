/*
 * Each frame, turns the change in distance between two fingers into a change of the camera's view,
 * within fixed limits.
 */
#include "game/world/PinchZoom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr float kMinViewSize = 0.1f;
constexpr float kMinFieldOfView = 40;
constexpr float kMaxFieldOfView = 60;

}  // namespace

void PinchZoom::onFrame() {
    const engine::EventSystem* events = engine::EventSystem::find(engine());
    CameraLens* lens = camera.get();
    // Exactly two touches are needed; a third finger pauses the zoom.
    if (!events || !lens || events->input().touchCount() != 2)
        return;
    const engine::Touch& a = events->input().touch(0);
    const engine::Touch& b = events->input().touch(1);
    // Taking each delta off its position gives where the fingers were before. Closing from 200 to
    // 180 gives a diff of 20, which at the default speeds adds 10 to the view size or 4 degrees to
    // the field of view, before the limits.
    const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
    const float now = (a.position - b.position).length();
    // Positive when the fingers close.
    const float diff = before - now;
    if (lens->orthographic) {
        lens->orthographicSize =
            std::max(kMinViewSize, lens->orthographicSize + diff * orthoZoomSpeed);
    } else {
        lens->fieldOfView = std::clamp(lens->fieldOfView + diff * perspectiveZoomSpeed,
                                       kMinFieldOfView, kMaxFieldOfView);
    }
}
