/*
 * Matrix maths for taking points from an object to the screen. Vectors are columns, so in a
 * product the right-hand matrix acts first: projection * view * placement. The view turns the
 * left-handed world into right-handed eye space, looking along -z, which is what the perspective
 * matrix expects.
 */
#include "render/Mat4.h"

#include <cmath>

namespace render {

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.at(row, k) * b.at(k, column);
            r.at(row, column) = sum;
        }
    }
    return r;
}

engine::Vec3 Mat4::transformPoint(engine::Vec3 p) const {
    const float w = clipW(p);
    // A point in the eye's own plane has w = 0; it is left undivided rather than blown up to
    // infinity.
    const float inv = std::fabs(w) > 1e-12f ? 1.0f / w : 1.0f;
    return {(at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3)) * inv,
            (at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3)) * inv,
            (at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)) * inv};
}

float Mat4::clipW(engine::Vec3 p) const {
    return at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
}

Mat4 Mat4::placement(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale) {
    // The columns are the images of the three axes, each scaled before it is turned, so uneven
    // scales follow the object's own axes.
    const engine::Vec3 axes[3] = {rotation.rotate({scale.x, 0, 0}),
                                  rotation.rotate({0, scale.y, 0}),
                                  rotation.rotate({0, 0, scale.z})};
    Mat4 r;
    for (int column = 0; column < 3; ++column) {
        r.at(0, column) = axes[column].x;
        r.at(1, column) = axes[column].y;
        r.at(2, column) = axes[column].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Mat4 Mat4::lookAlong(engine::Vec3 eye, engine::Vec3 forward, engine::Vec3 up) {
    const engine::Vec3 f = forward.normalized();
    // The engine's world is left-handed (+x right of +z), eye space right-handed.
    engine::Vec3 s = up.cross(f).normalized();
    // `up` parallel to `forward` gives no sideways direction. Looking straight down, world +z then
    // takes the place of up and +x stays on the right.
    if (s.length() < 0.5f)  // looking straight up or down
        s = engine::Vec3{0, 0, 1}.cross(f).normalized();
    const engine::Vec3 u = f.cross(s);
    Mat4 r;
    const engine::Vec3 rows[3] = {s, u, -f};
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = rows[row].x;
        r.at(row, 1) = rows[row].y;
        r.at(row, 2) = rows[row].z;
        // Moves the eye to the origin, measured along the turned axes.
        r.at(row, 3) = -rows[row].dot(eye);
    }
    return r;
}

Mat4 Mat4::perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(verticalFovDegrees * engine::kDegToRad * 0.5f);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // Near maps to -1 and far to 1 after division by w. With near 1 and far 3 the entries are -2
    // and -3: eye z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r.at(3, 2) = -1;
    r.at(3, 3) = 0;
    return r;
}

// Maps the box's edges to -1 and 1: from 0 to 800, x = 800 gives 2 - 1 = 1. Opposite edges must
// differ, or the divisions are by zero.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top) {
    Mat4 r;
    r.at(0, 0) = 2 / (right - left);
    r.at(1, 1) = 2 / (top - bottom);
    r.at(2, 2) = -1;
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    return r;
}

}  // namespace render
