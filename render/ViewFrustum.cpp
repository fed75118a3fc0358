#include "render/ViewFrustum.h"

namespace render {

ViewFrustum::ViewFrustum(const Mat4& m) {
    // Inside the clip volume -w <= x, y, z <= w: each side is the last row plus or minus another.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            const engine::Vec3 n{m.at(3, 0) + sign * m.at(axis, 0),
                                 m.at(3, 1) + sign * m.at(axis, 1),
                                 m.at(3, 2) + sign * m.at(axis, 2)};
            const float d = m.at(3, 3) + sign * m.at(axis, 3);
            const float length = n.length();
            planes_[static_cast<std::size_t>(axis * 2 + side)] = {n * (1 / length), d / length};
        }
    }
}

bool ViewFrustum::mayShowBox(engine::Vec3 low, engine::Vec3 high) const {
    for (const Plane& p : planes_) {
        // The corner furthest along the plane's normal.
        const engine::Vec3 far{p.normal.x >= 0 ? high.x : low.x, p.normal.y >= 0 ? high.y : low.y,
                               p.normal.z >= 0 ? high.z : low.z};
        if (p.normal.dot(far) + p.offset < 0)
            return false;
    }
    return true;
}

bool ViewFrustum::mayShowBall(engine::Vec3 centre, float radius) const {
    for (const Plane& p : planes_) {
        if (p.normal.dot(centre) + p.offset < -radius)
            return false;
    }
    return true;
}

}  // namespace render
