/*
 * Checks when delayed calls and coroutine tasks run, and what ends them early. Each test starts
 * work on a Probe living in scene "S", advances the engine by frames of fixed length, and reads
 * the order of events from the probe's list. Delayed calls and tasks are held apart by the engine,
 * so stopping one kind need not stop the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// With 0.1 s a frame, a delay of 0.25 s falls clearly between the second frame (0.2) and the third
// (0.3), so rounding cannot shift the result.
constexpr double kFrame = 0.1;

class Probe : public Behaviour {
public:
    std::vector<std::string> seen;

    Task waitGame(double s) {
        co_await waitSeconds(s);
        seen.push_back("game");
    }
    Task waitReal(double s) {
        co_await waitRealSeconds(s);
        seen.push_back("real");
    }
    Task everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            seen.push_back("step" + std::to_string(i));
            co_await nextFrame();
        }
    }
    Task atEndOfFrame() {
        co_await endOfFrame();
        seen.push_back("end");
    }
    // The flag is held by reference across the wait, so it must outlive the task.
    Task untilFlag(const bool& flag) {
        co_await waitUntil([&flag] { return flag; });
        seen.push_back("flag");
    }
    Task inner() {
        seen.push_back("inner-start");
        co_await waitSeconds(0.25);
        seen.push_back("inner-end");
    }
    Task outer() {
        co_await inner();
        seen.push_back("outer-end");
    }
    Task failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

struct SchedulingTest : ::testing::Test {
    Engine engine;
    // Not owned: it points at the Probe the scene created, so it is not to be used after another
    // scene is loaded.
    Probe* probe = nullptr;

    void SetUp() override {
        engine.registerScene("S", [](Scene& s) { s.createObject("Probe").add<Probe>(); });
        engine.registerScene("Other", [](Scene& s) { s.createObject("Empty"); });
        engine.loadScene("S");
        probe = engine.findOfType<Probe>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
};

}  // namespace

TEST_F(SchedulingTest, DelayedCallRunsOnceInTheFrameItsDelayPasses) {
    int runs = 0;
    probe->callLater("Tick", 0.25, [&] { ++runs; });
    EXPECT_TRUE(probe->isCallPending("Tick"));
    frames(2);  // 0.2 s
    EXPECT_EQ(runs, 0);
    frames(1);  // 0.3 s
    EXPECT_EQ(runs, 1);
    frames(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(probe->isCallPending("Tick"));
}

TEST_F(SchedulingTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    int delayed = 0;
    probe->callLater("Freeze", 0.1, [&] { ++delayed; });
    probe->startTask(probe->waitGame(0.1));
    probe->startTask(probe->waitReal(0.1));
    // The waits have already begun when time is frozen, so the scale must act on running waits,
    // not just on new ones. Ten frames pass 1 s of real time and no game time.
    engine.time().setTimeScale(0);
    frames(10);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(probe->seen, std::vector<std::string>{"real"});
    engine.time().setTimeScale(1);
    // Two frames give 0.2 s of game time, enough for both 0.1 s waits.
    frames(2);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"real", "game"}));
}

TEST_F(SchedulingTest, SceneChangeDropsPendingCallsAndTasks) {
    int runs = 0;
    probe->callLater("Later", 0.5, [&] { ++runs; });
    bool never = false;
    probe->startTask(probe->untilFlag(never));
    EXPECT_EQ(engine.tasks().count(), 1u);
    engine.loadScene("Other");
    // One second of frames, well past the 0.5 s delay, so a call that survived the scene change
    // would show.
    frames(10);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(engine.tasks().count(), 0u);
    EXPECT_EQ(engine.delayedCalls().size(), 0u);
}

TEST_F(SchedulingTest, TaskWaitsResumeInTheirPhases) {
    probe->startTask(probe->everyFrame(3));
    probe->startTask(probe->atEndOfFrame());
    EXPECT_EQ(probe->seen, std::vector<std::string>{"step0"});  // runs to its first wait at once
    frames(1);
    // Within one frame, a task waiting for the next frame resumes before one waiting for the
    // frame's end, though both were started before it.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"step0", "step1", "end"}));
    frames(1);
    EXPECT_EQ(probe->seen.back(), "step2");
}

TEST_F(SchedulingTest, ConditionIsCheckedFromTheNextFrame) {
    bool flag = true;
    probe->startTask(probe->untilFlag(flag));
    // The flag is already true, yet starting the task does not test it; the wait holds at least
    // until the next frame.
    EXPECT_TRUE(probe->seen.empty());
    frames(1);
    EXPECT_EQ(probe->seen, std::vector<std::string>{"flag"});
}

TEST_F(SchedulingTest, AwaitedTaskRunsToItsEndBeforeTheAwaitingOneGoesOn) {
    probe->startTask(probe->outer());
    EXPECT_EQ(probe->seen, std::vector<std::string>{"inner-start"});
    frames(2);
    EXPECT_EQ(probe->seen, std::vector<std::string>{"inner-start"});
    // At 0.3 s the inner wait of 0.25 s is over, and the outer task continues in that same frame,
    // not one later.
    frames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"inner-start", "inner-end", "outer-end"}));
}

TEST_F(SchedulingTest, DeactivatingTheObjectStopsItsTasksButNotItsDelayedCalls) {
    int runs = 0;
    probe->callLater("Later", 0.1, [&] { ++runs; });
    probe->startTask(probe->everyFrame(10));
    probe->object().setActive(false);
    frames(3);
    EXPECT_EQ(probe->seen, std::vector<std::string>{"step0"});
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulingTest, TaskThatThrowsIsLoggedAndEnded) {
    probe->startTask(probe->failing(), "failing");
    // The exception is thrown when the first frame resumes the task. It must not escape from the
    // frame call, and the log must carry the name given here.
    frames(2);
    EXPECT_EQ(engine.tasks().count(), 0u);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "failing"));
}
