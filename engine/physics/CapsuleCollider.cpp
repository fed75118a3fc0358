/*
 * Turns the radius, height and axis into a world capsule: the two ends of its core segment and a
 * radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsMath.h"

namespace engine {

WorldShape CapsuleCollider::worldShape() const {
    const Transform& t = object().transform();
    const Vec3 scale = worldScale(object());
    const int along = static_cast<int>(axis_);
    const float lengthScale = std::fabs(component(scale, along));
    // The modulo picks the other two axes: for Y (1) they are 2 and 0.
    const float widthScale = std::max(std::fabs(component(scale, (along + 1) % 3)),
                                      std::fabs(component(scale, (along + 2) % 3)));
    const float radius = std::max(radius_, 0.0f) * widthScale;
    // The defaults at scale 1 give 2 * 0.5 - 0.5 = 0.5. A height of 1 or less gives 0, leaving a
    // sphere.
    const float halfCore = std::max(height_ * lengthScale * 0.5f - radius, 0.0f);
    const Vec3 localAxis =
        along == 0 ? Vec3{1, 0, 0} : (along == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
    const Vec3 direction = t.rotation().rotate(localAxis);
    const Vec3 middle = t.toWorld(center());
    return WorldShape::capsule(middle - direction * halfCore, middle + direction * halfCore,
                               radius);
}

}  // namespace engine
