/*
 * Checks the handler that runs delayed actions: how asking for it finds or makes a single one, how
 * it ends with its scene, and when its timed and conditional waits fire. The fixture begins in a
 * scene holding only a ground object, and time moves by stepping engine frames, so results depend
 * on frame counts and not on a real clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/services/sound/CoroutineHandler.h"

namespace {

constexpr double kFrame = 0.1;

struct CoroutineHandlerTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override {
        engine::resetClassValues();
        engine.registerScene("Empty", [](engine::Scene& s) { s.createObject("Ground"); });
        engine.registerScene("WithHandler", [](engine::Scene& s) {
            s.createObject("Services").add<CoroutineHandler>();
        });
        engine.loadScene("Empty");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    std::size_t handlers() { return engine.findAllOfType<CoroutineHandler>(true).size(); }
};

}  // namespace

TEST_F(CoroutineHandlerTest, AskingMakesExactlyOneAndAskingAgainReturnsIt) {
    CoroutineHandler& first = CoroutineHandler::Instance(engine);
    EXPECT_EQ(first.object().name(), "CoroutineHandler");
    EXPECT_EQ(&CoroutineHandler::Instance(engine), &first);
    EXPECT_EQ(handlers(), 1u);

    // A second one created beside it removes itself.
    engine.activeScene().createObject("Stray").add<CoroutineHandler>();
    frames(1);
    EXPECT_EQ(handlers(), 1u);
    EXPECT_EQ(&CoroutineHandler::Instance(engine), &first);
}

TEST_F(CoroutineHandlerTest, AnExistingHandlerIsFoundAndOneEndsWithItsScene) {
    engine.loadScene("WithHandler");
    // With the class values reset, asking has to find the handler placed in the scene; the name
    // Services shows that no new one was made.
    engine::resetClassValues();
    CoroutineHandler& found = CoroutineHandler::Instance(engine);
    EXPECT_EQ(found.object().name(), "Services");
    EXPECT_EQ(handlers(), 1u);

    int runs = 0;
    CoroutineHandler::afterWait(
        engine, [&] { ++runs; }, 0.2f, false);
    // The wait needs 0.2 s, and the scene changes before any frame has run. The 0.5 s that follow
    // would be enough for a surviving task.
    engine.loadScene("Empty");
    frames(5);
    EXPECT_EQ(runs, 0) << "the task ended with its handler";
    EXPECT_EQ(CoroutineHandler::Instance(engine).object().name(), "CoroutineHandler");
}

TEST_F(CoroutineHandlerTest, RealTimeWaitsRunWhilePlayIsFrozenAndGameTimeWaitsDoNot) {
    int real = 0;
    int game = 0;
    engine.time().setTimeScale(0);
    CoroutineHandler::afterWait(
        engine, [&] { ++real; }, 0.25f, true);
    CoroutineHandler::afterWait(
        engine, [&] { ++game; }, 0.25f, false);
    // At 0.1 s a frame, 0.25 s is not yet reached after two frames (0.2) and is passed on the
    // third (0.3).
    frames(2);
    EXPECT_EQ(real, 0);
    frames(1);
    EXPECT_EQ(real, 1);
    frames(20);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);

    engine.time().setTimeScale(1);
    frames(3);
    EXPECT_EQ(game, 1);
}

TEST_F(CoroutineHandlerTest, ConditionFormRunsOnceOnTheFirstFrameItHolds) {
    bool ready = false;
    int runs = 0;
    CoroutineHandler::afterWait(
        engine, [&] { ++runs; }, [&] { return ready; });
    frames(3);
    EXPECT_EQ(runs, 0);
    ready = true;
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(3);
    EXPECT_EQ(runs, 1);

    CoroutineHandler::afterWait(
        engine, [&] { ++runs; }, [] { return true; });
    EXPECT_EQ(runs, 2) << "a condition that already holds runs the action in this frame";
}
