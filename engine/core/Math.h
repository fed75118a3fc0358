/*
 * Provides vector, rotation and scalar arithmetic on small values passed by copy. Angles enter in
 * degrees, axisAngle turns them into quaternions, and fromEuler combines three of those.
 * Quat::rotate expects a unit quaternion, and products are not normalised again here.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Multiplies component by component, as for scaling; dot and cross are separate methods.
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    // Compares exactly, without a tolerance, so computed values that differ by rounding are
    // unequal.
    friend bool operator==(Vec3, Vec3) = default;
    float dot(Vec3 b) const { return x * b.x + y * b.y + z * b.z; }
    // The order of operands sets the sign: x cross y gives +z, y cross x gives -z.
    Vec3 cross(Vec3 b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const {
        const float len = length();
        // Vectors of length 1e-6 or less become zero, which avoids dividing by almost nothing;
        // callers can therefore get a result that is not of unit length.
        return len > 1e-6f ? *this * (1.0f / len) : Vec3{};
    }
};

inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

struct Quat {
    // The defaults are the identity, which rotates nothing.
    float w = 1, x = 0, y = 0, z = 0;

    // Rotation about z, then x, then y (degrees), the order the scenes are authored in.
    static Quat fromEuler(Vec3 degrees);
    static Quat axisAngle(Vec3 axis, float degrees);
    // The product a * b applies b first and then a, so swapping the operands usually gives another
    // rotation.
    friend Quat operator*(Quat a, Quat b) {
        return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
                a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
    }
    Vec3 rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        // Two cross products replace the full quaternion sandwich product. A turn of 90 degrees
        // about z takes (1, 0, 0) to (0, 1, 0).
        const Vec3 t = u.cross(v) * 2.0f;
        return v + t * w + u.cross(t);
    }
};

inline Quat Quat::axisAngle(Vec3 axis, float degrees) {
    const Vec3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees gives w = cos 45°, about 0.707.
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {std::cos(half), n.x * s, n.y * s, n.z * s};
}

inline Quat Quat::fromEuler(Vec3 d) {
    // The rightmost factor acts first, which gives the order z, x, y.
    return axisAngle({0, 1, 0}, d.y) * axisAngle({1, 0, 0}, d.x) * axisAngle({0, 0, 1}, d.z);
}

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// t is not limited to 0..1: lerp(10, 20, 1.5) gives 25.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
