#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerHandlers.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

// Keeps every trigger call its object receives, as "enter Name" or "exit Name".
class TriggerLog : public Behaviour, public TriggerEnterHandler, public TriggerExitHandler {
public:
    std::vector<std::string> calls;
    void onTriggerEnter(Collider& other) override {
        calls.push_back("enter " + other.object().name());
    }
    void onTriggerExit(Collider& other) override {
        calls.push_back("exit " + other.object().name());
    }
};

using Calls = std::vector<std::string>;

// A kinematic ball walked through a 2-unit trigger gate, one frame per move, past a second gate
// whose collider is disabled.
TEST(TriggerTest, EnterFiresOnceOnBothSidesAsABodyPassesThrough) {
    test::PhysicsScene scene;
    Object& gate = scene.place("Gate", {0, 0, 0});
    auto& gateBox = gate.add<BoxCollider>();
    gateBox.setSize({2, 2, 2});
    gateBox.setTrigger(true);
    auto& gateLog = gate.add<TriggerLog>();

    Object& closed = scene.place("ClosedGate", {4, 0, 0});
    auto& closedBox = closed.add<BoxCollider>();
    closedBox.setTrigger(true);
    closedBox.setEnabled(false);
    auto& closedLog = closed.add<TriggerLog>();

    Object& runner = scene.place("Runner", {-5.1f, 0, 0});
    runner.add<SphereCollider>().setRadius(0.5f);
    runner.add<RigidBody>().setKinematic(true);
    auto& runnerLog = runner.add<TriggerLog>();

    float firstInsideX = 0;
    for (float x = -5.1f; x < 8; x += 0.25f) {
        runner.transform().setLocalPosition({x, 0, 0});
        scene.engine.frame(1.0 / 60);
        if (firstInsideX == 0 && !gateLog.calls.empty())
            firstInsideX = x;
    }
    // The ball first touches the gate once its near side passes x = -1.5.
    EXPECT_GT(firstInsideX, -1.5f);
    EXPECT_LE(firstInsideX, -1.25f);
    EXPECT_EQ(gateLog.calls, (Calls{"enter Runner", "exit Runner"}));
    EXPECT_EQ(runnerLog.calls, (Calls{"enter Gate", "exit Gate"}));
    EXPECT_TRUE(closedLog.calls.empty());
}

}  // namespace
