#include <gtest/gtest.h>

#include "engine/physics/PhysicsMath.h"

using namespace engine;

namespace {

// Bodies write their rotation back to the transforms as Euler angles; a wrong turn there would
// show every simulated object at the wrong angle.
TEST(RotationTest, EulerAnglesFromQuaternionTurnLikeTheQuaternion) {
    const Vec3 angles[] = {
        {0, 0, 0},   {30, 0, 0},  {0, 45, 0},    {0, 0, 60},      {20, -130, 75}, {-89, 10, 20},
        {90, 40, 0}, {-90, 0, 0}, {-90, 25, 35}, {170, 10, -160}, {45, 179, 90},  {-60, -45, -30},
    };
    const Vec3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Vec3 a : angles) {
        const Quat q = Quat::fromEuler(a);
        const Quat back = Quat::fromEuler(toEuler(q));
        for (const Vec3 p : probes) {
            const Vec3 diff = q.rotate(p) - back.rotate(p);
            EXPECT_LT(diff.length(), 1e-3f) << a.x << ", " << a.y << ", " << a.z;
        }
    }
}

TEST(RotationTest, TwistAngleIgnoresSwingAndKeepsItsSign) {
    const Vec3 z{0, 0, 1};
    EXPECT_NEAR(twistAngle(Quat::axisAngle(z, 40), z), 40 * kDegToRad, 1e-5f);
    EXPECT_NEAR(twistAngle(Quat::axisAngle(z, -100), z), -100 * kDegToRad, 1e-5f);
    const Quat swungThenTwisted = Quat::axisAngle({1, 0, 0}, 30) * Quat::axisAngle(z, 25);
    EXPECT_NEAR(twistAngle(swungThenTwisted, z), 25 * kDegToRad, 1e-4f);
}

}  // namespace
