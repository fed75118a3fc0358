#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

// A rope as the game hangs one: a kinematic root and segments one unit long, each hinged at its
// near end to the one before, laid out sideways so that it must swing down. The joints' dampers
// and some air drag on the segments bring it to rest.
TEST(HingeJointTest, RopeOfHingedSegmentsSwingsDownAndSettlesBelowItsAnchor) {
    test::PhysicsScene scene;
    scene.flatGround();
    constexpr int kSegments = 5;
    const Vec3 top{0, 10, 0};
    Object& rope = scene.place("Rope", top);
    RigidBody* previous = &rope.add<RigidBody>();
    previous->setKinematic(true);
    std::vector<Object*> segments;
    for (int i = 0; i < kSegments; ++i) {
        Object& segment = rope.createChild("Segment");
        segment.transform().setLocalPosition({static_cast<float>(i) + 0.5f, 0, 0});
        auto& shape = segment.add<CapsuleCollider>();
        shape.setAxis(CapsuleCollider::Axis::X);
        shape.setHeight(1);
        shape.setRadius(0.1f);
        auto& joint = segment.add<HingeJoint>();
        joint.setAnchor({-0.5f, 0, 0});
        joint.setAxis({0, 0, 1});
        joint.setConnectedBody(previous);
        joint.setUseSpring(true);
        joint.setSpring({.spring = 0, .damper = 2, .targetAngle = 0});
        joint.setEnableCollision(true);
        joint.body()->setDrag(1);
        previous = joint.body();
        segments.push_back(&segment);
    }

    scene.steps(20 * 60);

    Vec3 hangingFrom = top;
    for (int i = 0; i < kSegments; ++i) {
        const Transform& t = segments[static_cast<std::size_t>(i)]->transform();
        EXPECT_LT(distance(t.toWorld({-0.5f, 0, 0}), hangingFrom), 0.02f) << "joint " << i;
        const Vec3 middle = t.position();
        EXPECT_NEAR(middle.x, top.x, 0.05f) << "segment " << i;
        EXPECT_NEAR(middle.y, top.y - (static_cast<float>(i) + 0.5f), 0.05f) << "segment " << i;
        EXPECT_NEAR(middle.z, top.z, 1e-3f) << "segment " << i;
        EXPECT_LT(segments[static_cast<std::size_t>(i)]->get<RigidBody>()->velocity().length(),
                  0.05f);
        hangingFrom = t.toWorld({0.5f, 0, 0});
    }
}

}  // namespace
