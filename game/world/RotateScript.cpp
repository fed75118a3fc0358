#include "game/world/RotateScript.h"

#include "engine/core/Object.h"

namespace {

constexpr float kDegreesPerFrame = 5;

}  // namespace

void RotateScript::onFrame() {
    // The angles apply z first, so a turn about the object's own z axis is a change of z alone.
    engine::Transform& transform = object().transform();
    engine::Vec3 angles = transform.localEulerAngles();
    angles.z -= kDegreesPerFrame;
    transform.setLocalEulerAngles(angles);
}
