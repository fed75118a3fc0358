#pragma once

#include <cmath>

#include "engine/core/Math.h"

// Maths the physics needs beyond engine/core/Math.h: quaternion helpers, a 3x3 matrix for the
// joint's point constraint, and closest points on segments.
namespace engine {

inline constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Component i (0 = x, 1 = y, 2 = z) of a vector.
inline float component(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

inline Quat conjugate(Quat q) {
    return {q.w, -q.x, -q.y, -q.z};
}

inline Quat normalized(Quat q) {
    const float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (len < 1e-12f)
        return {};
    const float s = 1.0f / len;
    return {q.w * s, q.x * s, q.y * s, q.z * s};
}

// The orientation after turning at angular velocity omega (world, radians per second) for dt.
inline Quat integrateRotation(Quat q, Vec3 omega, float dt) {
    const Quat spin{0, omega.x, omega.y, omega.z};
    const Quat d = spin * q;
    const float h = 0.5f * dt;
    return normalized({q.w + d.w * h, q.x + d.x * h, q.y + d.y * h, q.z + d.z * h});
}

// Euler degrees in the order Quat::fromEuler composes them (z, then x, then y), so that
// fromEuler(toEuler(q)) turns like q. At x = ±90 degrees only y + z is defined; z is then 0.
Vec3 toEuler(Quat q);

// The same angle brought into -pi..pi radians.
float wrapAngle(float radians);

// The signed angle (radians, -pi..pi) of q's turn about a unit axis, ignoring any swing.
float twistAngle(Quat q, Vec3 axis);

// Two unit vectors that with n make a right-handed orthonormal basis; the same n always gives
// the same pair, so friction directions stay put between steps.
void tangentBasis(Vec3 n, Vec3& t1, Vec3& t2);

// A row-major 3x3 matrix.
struct Mat3 {
    float m[3][3]{};

    static Mat3 diagonal(Vec3 d);
    static Mat3 rotation(Quat q);
    // The matrix of v × (cross product from the left).
    static Mat3 skew(Vec3 v);

    Mat3 transposed() const;
    // The inverse, or zero when the matrix is singular.
    Mat3 inverse() const;
    friend Mat3 operator*(const Mat3& a, const Mat3& b);
    friend Mat3 operator+(const Mat3& a, const Mat3& b);
    friend Mat3 operator-(const Mat3& a, const Mat3& b);
    friend Vec3 operator*(const Mat3& a, Vec3 v) {
        return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
                a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
                a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
    }
};

// The parameter (0..1) of the point on segment a-b closest to p.
float closestParameterOnSegment(Vec3 a, Vec3 b, Vec3 p);

struct SegmentPoints {
    Vec3 onFirst;
    Vec3 onSecond;
};

// The closest pair of points between segments p1-q1 and p2-q2 (either may be a single point).
SegmentPoints closestPointsOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);

}  // namespace engine
