/*
 * Works out the angles, bases, small matrices and nearest points that the contact and hinge code
 * builds on. Each function depends on its arguments alone and keeps no state. A zero quaternion in
 * toEuler, a singular matrix or a segment of no length gets a fixed answer in place of a division
 * by nearly zero.
 */
#include "engine/physics/PhysicsMath.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Below this cosine of the x angle y and z can no longer be told apart.
constexpr double kGimbalCosine = 1e-12;

}  // namespace

float wrapAngle(float radians) {
    // remainder takes away the nearest whole number of turns, not the one below, so 4 becomes
    // about -2.28.
    return std::remainder(radians, 2 * kPi);
}

Vec3 toEuler(Quat q) {
    // In double: near x = ±90 degrees y and z come from small matrix entries, and float rounding
    // there would turn a resting body's colliders by a visible amount.
    const double length =
        std::sqrt(static_cast<double>(q.w) * q.w + static_cast<double>(q.x) * q.x +
                  static_cast<double>(q.y) * q.y + static_cast<double>(q.z) * q.z);
    if (length < 1e-12)
        return {};
    const double w = q.w / length, x = q.x / length, y = q.y / length, z = q.z / length;
    // fromEuler builds Ry * Rx * Rz: row 1 is (cos x sin z, cos x cos z, -sin x).
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double m12 = 2 * (y * z - w * x);
    // The length of row 1 without its last entry is |cos x|, so x comes out within -90..90
    // degrees. atan2 stays accurate near the ends of that range, where an arcsine would lose
    // digits.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double angleX = std::atan2(-m12, cosX);
    double angleY = 0;
    double angleZ = 0;
    if (cosX > kGimbalCosine) {
        // Both arguments carry the same positive factor cos x, which atan2 cancels.
        angleY = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        angleZ = std::atan2(m10, m11);
    } else {
        // Only y ∓ z is defined; all of it goes to y.
        angleY = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {static_cast<float>(angleX * kToDegrees), static_cast<float>(angleY * kToDegrees),
            static_cast<float>(angleZ * kToDegrees)};
}

float twistAngle(Quat q, Vec3 axis) {
    const float along = q.x * axis.x + q.y * axis.y + q.z * axis.z;
    // q and -q are the same turn, but atan2 tells them apart. A quarter turn gives pi/2 from q and
    // -3pi/2 from -q, and wrapping brings the second to pi/2 as well.
    return wrapAngle(2.0f * std::atan2(along, q.w));
}

void tangentBasis(Vec3 n, Vec3& t1, Vec3& t2) {
    // 0.57735 is about 1/sqrt(3). A unit n with a smaller x must have a sizeable y or z, so the
    // vector normalised in either branch is never near zero. For n = (0, 1, 0) the pair is (0, 0,
    // -1) and (-1, 0, 0).
    if (std::fabs(n.x) >= 0.57735f)
        t1 = Vec3{n.y, -n.x, 0}.normalized();
    else
        t1 = Vec3{0, n.z, -n.y}.normalized();
    t2 = n.cross(t1);
}

Mat3 Mat3::diagonal(Vec3 d) {
    Mat3 r;
    r.m[0][0] = d.x;
    r.m[1][1] = d.y;
    r.m[2][2] = d.z;
    return r;
}

// Expects a unit quaternion; another length would scale the products and the result would no
// longer be a pure rotation.
Mat3 Mat3::rotation(Quat q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat3 r;
    r.m[0][0] = 1 - 2 * (yy + zz);
    r.m[0][1] = 2 * (xy - wz);
    r.m[0][2] = 2 * (xz + wy);
    r.m[1][0] = 2 * (xy + wz);
    r.m[1][1] = 1 - 2 * (xx + zz);
    r.m[1][2] = 2 * (yz - wx);
    r.m[2][0] = 2 * (xz - wy);
    r.m[2][1] = 2 * (yz + wx);
    r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
}

// Its transpose is its negative, which is why pointResponse in the hinge solver subtracts r * I^-1
// * r to add a turning response.
Mat3 Mat3::skew(Vec3 v) {
    Mat3 r;
    r.m[0][1] = -v.z;
    r.m[0][2] = v.y;
    r.m[1][0] = v.z;
    r.m[1][2] = -v.x;
    r.m[2][0] = -v.y;
    r.m[2][1] = v.x;
    return r;
}

Mat3 Mat3::transposed() const {
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    }
    return r;
}

Mat3 Mat3::inverse() const {
    // The cofactors are stored already transposed, so the first row of m times the first column of
    // c gives the determinant.
    Mat3 c;
    c.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    c.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    c.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    c.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    c.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    c.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    c.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    c.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    c.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const float det = m[0][0] * c.m[0][0] + m[0][1] * c.m[1][0] + m[0][2] * c.m[2][0];
    // With a zero result the hinge solver applies no impulse at its anchor, rather than a huge
    // one.
    if (std::fabs(det) < 1e-20f)
        return {};
    const float inv = 1.0f / det;
    for (auto& row : c.m) {
        for (float& v : row)
            v *= inv;
    }
    return c;
}

Mat3 operator*(const Mat3& a, const Mat3& b) {
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    }
    return r;
}

Mat3 operator+(const Mat3& a, const Mat3& b) {
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][j] + b.m[i][j];
    }
    return r;
}

Mat3 operator-(const Mat3& a, const Mat3& b) {
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][j] - b.m[i][j];
    }
    return r;
}

float closestParameterOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float lengthSquared = ab.dot(ab);
    if (lengthSquared < 1e-12f)
        return 0;
    // Projects p onto the line and clamps to the ends: 3 along a segment of length 10 gives 30 /
    // 100 = 0.3.
    return clamp01((p - a).dot(ab) / lengthSquared);
}

SegmentPoints closestPointsOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    constexpr float kEpsilon = 1e-12f;
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = d1.dot(d1);
    const float e = d2.dot(d2);
    const float f = d2.dot(r);
    float s = 0;
    float t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        // Both are points.
    } else if (a <= kEpsilon) {
        t = clamp01(f / e);
    } else {
        const float c = d1.dot(r);
        if (e <= kEpsilon) {
            s = clamp01(-c / a);
        } else {
            const float b = d1.dot(d2);
            // This is a * e times the squared sine of the angle between the segments, so it falls
            // to 0 as they become parallel.
            const float denominator = a * e - b * b;
            // Parallel segments: any s will do; start from the first end.
            s = denominator > kEpsilon ? clamp01((b * f - c * e) / denominator) : 0;
            // The best t for the s just clamped. If it falls outside the second segment, t moves
            // to that end and s is solved again for it, since the old s matched a point that isn't
            // there.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = clamp01((b - c) / a);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

}  // namespace engine
