/*
 * Steps a physics scene over flat ground and compares where bodies end up with values worked out
 * by hand. Each test places an object, gives it a collider and a RigidBody, steps the scene and
 * reads the transform and velocity back. The cases cover free fall and landing, sliding to a stop,
 * toppling and a mesh the ground does not hold.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

// The expected values are worked out from these two numbers, so they hold only while the scene
// steps and pulls by the same amounts.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kG = 9.81f;

struct RigidBodyTest : ::testing::Test {
    test::PhysicsScene scene;
    void SetUp() override { scene.flatGround(); }
};

// Semi-implicit Euler: the velocity takes each step's gravity first, then moves the body.
TEST_F(RigidBodyTest, ImpulseThenGravityFollowTheIntegrationAndTheBodyComesToRestOnTheGround) {
    Object& ball = scene.place("Ball", {0, 10, 0});
    ball.add<SphereCollider>().setRadius(0.5f);
    auto& body = ball.add<RigidBody>();
    body.setMass(2);
    body.addImpulse({0, 12, 0});
    // An impulse changes the velocity at once, before any step: 12 / mass 2 = 6.
    EXPECT_FLOAT_EQ(body.velocity().y, 6);

    constexpr int kSteps = 30;
    scene.steps(kSteps);
    const float n = kSteps;
    EXPECT_NEAR(body.velocity().y, 6 - kG * kDt * n, 1e-4f);
    // Step k moves the body by its velocity after k gravity steps, so the drops add up to n(n + 1)
    // / 2: 465 for 30 steps, giving 13 - 1.267 = 11.733. Moving before applying gravity would give
    // 435 and miss by 0.08, far outside the tolerance.
    EXPECT_NEAR(ball.transform().position().y, 10 + 6 * kDt * n - kG * kDt * kDt * n * (n + 1) / 2,
                1e-3f);

    scene.steps(600);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
    EXPECT_LT(body.velocity().length(), 1e-3f);
    EXPECT_NEAR(ball.transform().position().x, 0, 1e-4f);
}

TEST_F(RigidBodyTest, BoxSlidingOnTheGroundStopsWhereFrictionSaysWithoutTipping) {
    Object& crate = scene.place("Crate", {0, 0.5f, 0});
    crate.add<BoxCollider>();
    auto& body = crate.add<RigidBody>();
    scene.steps(30);  // settle onto the ground
    body.setVelocity({3, 0, 0});
    scene.steps(240);
    // Constant friction stops a body after v² / (2 · friction · g); a friction of 0.5 would give 9
    // / 9.81, about 0.92.
    const float expected = 3.0f * 3.0f / (2 * scene.world.friction() * kG);
    EXPECT_NEAR(crate.transform().position().x, expected, expected * 0.15f);
    EXPECT_LT(body.velocity().length(), 0.01f);
    EXPECT_GT(crate.transform().up().y, 0.999f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.01f);
}

// A felled tree as the game fells it: a tall kinematic trunk made convex and dynamic, then pushed
// along -z at its centre of mass.
TEST_F(RigidBodyTest, PushedTreeTopplesAlongThePushAndSettlesOnTheGround) {
    Object& tree = scene.place("Tree", {0, 0, 0});
    auto& trunk = tree.add<MeshCollider>();
    // Centred 4 up and 8 tall, the trunk has its base at the object's origin, on the ground.
    trunk.setCenter({0, 4, 0});
    trunk.setBoundsSize({1, 8, 1});
    auto& body = tree.add<RigidBody>();
    body.setMass(100);
    body.setKinematic(true);
    scene.steps(10);
    EXPECT_EQ(tree.transform().position(), (Vec3{0, 0, 0}));

    // Both changes come before the next step, because a dynamic body with a concave mesh falls
    // through the ground.
    trunk.setConvex(true);
    body.setKinematic(false);
    body.addImpulse({0, 0, -200});
    scene.steps(6 * 60);

    const Vec3 up = tree.transform().up();
    EXPECT_LT(up.z, -0.99f);  // lying along the push
    const Vec3 middle = tree.transform().toWorld({0, 4, 0});
    // A trunk 1 wide lying flat has its axis half a width above the ground.
    EXPECT_NEAR(middle.y, 0.5f, 0.02f);
    EXPECT_LT(middle.z, -3);
    EXPECT_LT(body.velocity().length(), 0.01f);
    EXPECT_LT(body.angularVelocity().length(), 0.01f);
}

TEST_F(RigidBodyTest, ConcaveMeshOnADynamicBodyFallsThroughWithOneWarning) {
    Object& rock = scene.place("Rock", {0, 2, 0});
    rock.add<MeshCollider>();
    rock.add<RigidBody>();
    scene.steps(120);
    EXPECT_LT(rock.transform().position().y, -5);
    EXPECT_TRUE(scene.engine.log().contains(LogLevel::Warning, "not convex"));
}

}  // namespace
