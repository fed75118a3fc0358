/*
 * Picks the object the world is seen from and copies its position, axes and field of view into a
 * plain value. A camera controller wins over loose lenses, and only that path sets thirdPerson.
 */
#include "render/SceneCamera.h"

#include "engine/core/Engine.h"
#include "game/services/playerkit/CameraController.h"
#include "game/world/CameraLens.h"

namespace render {

namespace {

SceneCamera fromObject(const engine::Object& view) {
    SceneCamera camera;
    const engine::Transform& t = view.transform();
    camera.eye = t.position();
    camera.forward = t.forward();
    camera.up = t.up();
    // With no lens, or an orthographic one, the field of view stays at the default 60.
    if (const auto* lens = view.get<CameraLens>(); lens && !lens->orthographic)
        camera.fieldOfView = lens->fieldOfView;
    return camera;
}

}  // namespace

std::optional<SceneCamera> findSceneCamera(const engine::Engine& engine) {
    if (const auto* controller = engine.findOfType<CameraController>()) {
        SceneCamera camera = fromObject(controller->object());
        camera.thirdPerson = controller->thirdPerson;
        return camera;
    }
    std::optional<SceneCamera> found;
    for (const CameraLens* lens : engine.findAllOfType<CameraLens>()) {
        if (!lens->orthographic) {
            found = fromObject(lens->object());
            break;
        }
    }
    return found;
}

}  // namespace render
