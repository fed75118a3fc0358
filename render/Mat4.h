#pragma once

#include <array>

#include "engine/core/Math.h"

namespace render {

// A 4×4 matrix in column-major order, as OpenGL ES takes it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    engine::Vec3 transformPoint(engine::Vec3 p) const;
    // The point's clip coordinates' w, for depth tests of the maths.
    float clipW(engine::Vec3 p) const;

    // Object to world: scale, then turn, then move.
    static Mat4 placement(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
    // The view from `eye` looking along `forward`, `up` towards the top of the picture.
    static Mat4 lookAlong(engine::Vec3 eye, engine::Vec3 forward, engine::Vec3 up);
    static Mat4 perspective(float verticalFovDegrees, float aspect, float nearPlane,
                            float farPlane);
    static Mat4 orthographic(float left, float right, float bottom, float top);
};

}  // namespace render
