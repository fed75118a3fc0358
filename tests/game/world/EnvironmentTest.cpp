/*
 * Checks small scene behaviours one at a time: day and night, pinch zoom, gender variants, a
 * sliding board, a spinner, ropes and a climbing trigger. The scene tests store a function in
 * build and call load(), which registers a scene that runs it, then step frames of a sixtieth of a
 * second and read the objects back by name. The function must be set before the load, since the
 * scene is built there. Values in the engine's store survive a reload, which some tests use to
 * choose a starting state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/EventSystem.h"
#include "game/core/SavedKeys.h"
#include "game/world/EdgeClimbTriggerActivate.h"
#include "game/world/GenericGirlOrBoy.h"
#include "game/world/MoveBoard.h"
#include "game/world/PinchZoom.h"
#include "game/world/Ropes.h"
#include "game/world/RotateScript.h"
#include "game/world/SunByMe.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An empty scene the test fills through `build`.
struct EnvironmentTest : ::testing::Test {
    engine::Engine engine;
    std::function<void(engine::Scene&)> build;

    void load() {
        engine.log().setEcho(false);
        engine.registerScene("GamePlay", [this](engine::Scene& s) {
            if (build)
                build(s);
        });
        ASSERT_TRUE(engine.loadScene("GamePlay"));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    engine::Object& object(const char* name) { return *engine.findByName(name); }
};

// A sun at full intensity 2 under the day cycle.
void addSun(engine::Scene& s) {
    engine::Object& sun = s.createObject("Sun");
    sun.add<DirectionalLight>().intensity = 2;
    sun.add<SunByMe>().sun = sun.get<DirectionalLight>();
}

}  // namespace

// Light rises from 0 to 1 between 0.23 and 0.25 of the day and falls again between 0.73 and 0.75.
// At 0.24 it is (0.24 - 0.23) / 0.02 = 0.5.
TEST(SunByMeCurve, DaylightRampsAtDawnAndDuskAndIsDarkAtNight) {
    struct Sample {
        float t, daylight;
    };
    for (const Sample s : {Sample{0, 0}, Sample{0.23f, 0}, Sample{0.24f, 0.5f}, Sample{0.25f, 1},
                           Sample{0.3f, 1}, Sample{0.5f, 1}, Sample{0.73f, 1}, Sample{0.74f, 0.5f},
                           Sample{0.75f, 0}, Sample{0.9f, 0}}) {
        SCOPED_TRACE(s.t);
        EXPECT_NEAR(SunByMe::daylight(s.t), s.daylight, 1e-4);
    }
}

TEST_F(EnvironmentTest, DayStartsAtThreeTenthsLastsTwoMinutesAndResumesWhereItWas) {
    build = addSun;
    load();
    frames(1);
    SunByMe& day = *object("Sun").get<SunByMe>();
    EXPECT_NEAR(object("Sun").get<DirectionalLight>()->intensity, 2, 1e-5) << "morning sun";
    // 720 frames are 12 s of a 120 s day, so the time goes from 0.3 to 0.4 and the sun's angle to
    // 0.4 * 360 - 90 = 54 degrees.
    frames(12 * 60);
    EXPECT_NEAR(day.currentTimeOfDay, 0.4, 1e-3) << "a tenth of a day in 12 s";
    EXPECT_NEAR(saved_keys::read(engine.prefs(), saved_keys::TimeOfDay), day.currentTimeOfDay,
                1e-3);
    EXPECT_NEAR(object("Sun").transform().localEulerAngles().x, 0.4 * 360 - 90, 0.5);

    // Replaces the stored time, so the reloaded scene has to resume at 0.24 and not at the default
    // 0.3. Daylight 0.5 of intensity 2 gives 1.
    saved_keys::write(engine.prefs(), saved_keys::TimeOfDay, 0.24f);
    ASSERT_TRUE(engine.loadScene("GamePlay"));
    frames(1);
    EXPECT_NEAR(object("Sun").get<DirectionalLight>()->intensity, 1, 1e-2) << "half at 0.24";
}

TEST_F(EnvironmentTest, PinchZoomKeepsTheViewWithinItsLimits) {
    build = [](engine::Scene& s) {
        s.createObject("EventSystem").add<engine::EventSystem>();
        engine::Object& view = s.createObject("View");
        view.add<PinchZoom>().camera = view.add<CameraLens>();
    };
    load();
    CameraLens& lens = *object("View").get<CameraLens>();
    engine::Input& input = engine::EventSystem::find(engine)->input();
    input.pointerDown(0, engine::PointerButton::Primary, {100, 0});
    input.pointerDown(1, engine::PointerButton::Primary, {200, 0});
    frames(1);
    // In perspective the field of view changes by 0.2 for each unit of finger distance, within 40
    // to 60. From 45, closing from 100 to 50 apart gives 45 + 50 * 0.2 = 55; from 55, closing to 0
    // would give 75 but stops at 60. In orthographic mode closing by 50 takes the size from 5 to
    // 30, and spreading by 100 stops at 0.1.
    struct Step {
        bool orthographic;
        float start, secondFingerX, after;
    };
    // The second finger moves from x = 200 (100 apart) to the given x.
    for (const Step step :
         {Step{false, 60, 300, 40}, Step{false, 40, 300, 40}, Step{false, 45, 150, 55},
          Step{false, 55, 100, 60}, Step{true, 5, 150, 30}, Step{true, 5, 300, 0.1f}}) {
        SCOPED_TRACE(std::to_string(step.start) + " to x " + std::to_string(step.secondFingerX));
        lens.orthographic = step.orthographic;
        (step.orthographic ? lens.orthographicSize : lens.fieldOfView) = step.start;
        input.pointerMove(1, {step.secondFingerX, 0});
        frames(1);
        EXPECT_NEAR(step.orthographic ? lens.orthographicSize : lens.fieldOfView, step.after, 1e-4);
        // Moving the finger back is a pinch too. It gets a frame of its own, so that the next step
        // starts 100 apart and its start value is not changed by the return.
        input.pointerMove(1, {200, 0});
        lens.fieldOfView = 50;
        lens.orthographicSize = 5;
        frames(1);
    }
}

TEST_F(EnvironmentTest, GenderSwitchShowsTheSavedVariantAndLeavesUnknownOnesAlone) {
    build = [](engine::Scene& s) {
        engine::Object& holder = s.createObject("Props");
        GenericGirlOrBoy& props = holder.add<GenericGirlOrBoy>();
        props.Girl = s.createObject("Girl");
        props.Boy = s.createObject("Boy");
    };
    struct Case {
        const char* gender;
        bool girl, boy;
    };
    // A null gender leaves the key out of the store. Both variants start active, so seeing both
    // means that the switch touched neither.
    for (const Case c : {Case{"Female", true, false}, Case{"Male", false, true},
                         Case{nullptr, true, true}, Case{"Robot", true, true}}) {
        SCOPED_TRACE(c.gender ? c.gender : "absent");
        engine.prefs().deleteAll();
        if (c.gender)
            saved_keys::write(engine.prefs(), saved_keys::Gender, c.gender);
        load();
        frames(1);
        EXPECT_EQ(object("Props").get<GenericGirlOrBoy>()->Girl->activeSelf(), c.girl);
        EXPECT_EQ(object("Props").get<GenericGirlOrBoy>()->Boy->activeSelf(), c.boy);
    }
}

TEST_F(EnvironmentTest, BoardSlidesSixtyUnitsInFiveSecondsWhileKeyHitAndSpinnerTurnsPerFrame) {
    build = [](engine::Scene& s) {
        engine::Object& board = s.createObject("Board");
        board.transform().setLocalPosition({1, 2, 3});
        s.createObject("Mover").add<MoveBoard>().Board = board;
        s.createObject("Spinner").add<RotateScript>();
    };
    load();
    MoveBoard& mover = *object("Mover").get<MoveBoard>();
    frames(30);
    EXPECT_EQ(object("Board").transform().position(), (engine::Vec3{1, 2, 3}));
    mover.KeyHit = true;
    // The board moves 12 units a second: 150 frames are 2.5 s and 30 units, from z 3 to 33. The
    // next 300 would add 60 more, but the slide ends at 63.
    frames(150);
    EXPECT_NEAR(object("Board").transform().position().z, 33, 0.1);
    frames(300);
    EXPECT_NEAR(object("Board").transform().position().z, 63, 1e-3);
    // The spinner turned in all 480 frames (30 + 150 + 300), by -5 degrees each; the angle is
    // compared unwrapped, as -2400.
    EXPECT_NEAR(object("Spinner").transform().localEulerAngles().z, -5 * 480, 1e-2);
}

TEST_F(EnvironmentTest, RopeSegmentsHangFromEachOtherAndEdgeTriggerArmsTheOther) {
    build = [](engine::Scene& s) {
        engine::Object& rope = s.createObject("Rope");
        for (int i = 0; i < 3; ++i)
            rope.createChild("Segment" + std::to_string(i));
        rope.add<Ropes>();

        engine::Object& edge = s.createObject("Edge");
        edge.add<engine::BoxCollider>().setTrigger(true);
        engine::Object& climb = s.createObject("Climb");
        auto& climbTrigger = climb.add<engine::BoxCollider>();
        climbTrigger.setTrigger(true);
        climbTrigger.setEnabled(false);
        edge.add<EdgeClimbTriggerActivate>().triggerToActivate = climbTrigger;

        engine::Object& ball = s.createObject("Ball");
        ball.transform().setLocalPosition({0, 5, 0});
        ball.add<engine::SphereCollider>();
        ball.add<engine::RigidBody>();
    };
    load();
    frames(1);
    engine::Object& rope = object("Rope");
    ASSERT_NE(rope.get<engine::RigidBody>(), nullptr);
    EXPECT_TRUE(rope.get<engine::RigidBody>()->isKinematic());
    // Each joint must hold on to the body before it, beginning with the rope's own kinematic body,
    // which anchors the chain.
    const engine::RigidBody* previous = rope.get<engine::RigidBody>();
    for (std::size_t i = 0; i < rope.childCount(); ++i) {
        const auto* joint = rope.child(i)->get<engine::HingeJoint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->connectedBody(), previous);
        EXPECT_TRUE(joint->useSpring());
        EXPECT_TRUE(joint->enableCollision());
        previous = joint->body();
    }

    EXPECT_FALSE(object("Climb").get<engine::BoxCollider>()->enabled());
    // Two seconds give the ball time to fall from height 5 to the edge at the origin.
    frames(120);
    EXPECT_TRUE(object("Climb").get<engine::BoxCollider>()->enabled())
        << "the falling ball entered the edge trigger";
}
