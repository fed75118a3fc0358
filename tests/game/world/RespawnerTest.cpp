/*
 * Checks that a watched object is made again a fixed time after it disappears, by counting calls
 * of the spawn function handed to the Respawner. The fixture builds a scene with two berries under
 * one group, and the tests destroy a berry or the whole group and step the engine frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/world/Respawner.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kRegrowth = 10;

// Two spots under one group: "Berry" comes back kRegrowth seconds after it is gone; each
// comeback counts in `made`.
struct RespawnerTest : ::testing::Test {
    engine::Engine engine;
    int made = 0;

    void SetUp() override {
        engine.log().setEcho(false);
        engine.registerScene("World", [this](engine::Scene& s) {
            engine::Object& group = s.createObject("Group");
            Respawner& respawner = s.createObject("Respawner").add<Respawner>();
            for (float x : {1.0f, 2.0f}) {
                // The position is captured by value because the function is called again long
                // after the loop has ended. The return type is spelled out so that a reference to
                // the berry comes back and not a copy.
                const Respawner::Spawn spawn = [this,
                                                x](engine::Object& parent) -> engine::Object& {
                    ++made;
                    engine::Object& berry = parent.createChild("Berry");
                    berry.transform().setLocalPosition({x, 0, 0});
                    return berry;
                };
                // The same function makes the first berry and its later replacements, so both land
                // on the same spot.
                respawner.watch(spawn(group), kRegrowth, spawn);
            }
            // The two berries made while building the scene are not comebacks.
            made = 0;
        });
        ASSERT_TRUE(engine.loadScene("World"));
    }
    // Rounds to the nearest whole frame, as a quotient a hair under a whole number would otherwise
    // lose one: 9.5 s gives 570 frames.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i)
            engine.frame(kFrame);
    }
    engine::Object& group() { return *engine.findByName("Group"); }
};

TEST_F(RespawnerTest, AGoneThingComesBackAtItsSpotAfterItsTimeAndOnlyOnce) {
    // This second shows that the wait runs from the loss and not from the load: after the next
    // step 10.5 s have passed since loading, yet nothing has come back.
    seconds(1);
    engine.destroy(*group().child(0));
    seconds(kRegrowth - 0.5);
    EXPECT_EQ(group().childCount(), 1u);
    EXPECT_EQ(made, 0);
    seconds(1);
    ASSERT_EQ(group().childCount(), 2u);
    EXPECT_EQ(made, 1);
    // The new berry is appended behind the survivor, so it is child 1, though it stands at the
    // first spot.
    EXPECT_FLOAT_EQ(group().child(1)->transform().localPosition().x, 1);
    seconds(3 * kRegrowth);
    EXPECT_EQ(made, 1) << "a spot whose thing is there makes no other";
}

TEST_F(RespawnerTest, NothingComesBackWhilePlayIsFrozenOrUnderAGoneGroup) {
    engine.destroy(*group().child(1));
    // With the time scale at 0 frames still run but play time stands still, so twice the regrowth
    // time brings nothing. The wait goes on once the scale is 1 again.
    engine.time().setTimeScale(0);
    seconds(2 * kRegrowth);
    EXPECT_EQ(made, 0);
    engine.time().setTimeScale(1);
    seconds(kRegrowth + 0.5);
    EXPECT_EQ(made, 1);

    // Both berries go with their group and there is no parent to put new ones under, so the count
    // stays at 1.
    engine.destroy(group());
    seconds(2 * kRegrowth);
    EXPECT_EQ(made, 1);
}

}  // namespace
