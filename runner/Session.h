#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenScale.h"

namespace engine {
class Engine;
class EventSystem;
class SceneLoad;
}  // namespace engine

// What one step of a script reports: done, or failed with a message. An expectation that does
// not hold is told apart from a step that could not be carried out.
struct StepOutcome {
    enum class Kind { Done, Failed, ExpectFailed };
    Kind kind = Kind::Done;
    std::string message;

    static StepOutcome done() { return {}; }
    static StepOutcome failed(std::string why) { return {Kind::Failed, std::move(why)}; }
    static StepOutcome expectFailed(std::string why) {
        return {Kind::ExpectFailed, std::move(why)};
    }
    bool ok() const { return kind == Kind::Done; }
};

// A headless run in progress: fixed 1/60 s frames, counted against the run's time limit, on a
// screen of a given shape, and the pointer the script holds down (press). A local clock that was
// set runs with the frames.
class Session {
public:
    Session(engine::Engine& engine, std::ostream& out, double maxSeconds,
            engine::ScreenShape screen = {});

    engine::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    const engine::ScreenShape& screen() const { return screen_; }

    // Runs frames; fails once the run has used up its time.
    StepOutcome runFrames(std::uint64_t count);
    // Runs frames until `done` holds (checked before each frame); fails when time runs out.
    template <class Condition>
    StepOutcome runUntil(Condition done, const std::string& waitingFor) {
        while (!done()) {
            if (outOfTime())
                return timeUp(waitingFor);
            frame();
        }
        return StepOutcome::done();
    }
    double secondsRun() const;

    // The primary button held down by `press`, and where.
    std::optional<engine::Vec2> heldAt;
    // The scene load a script started last (`load`), so waiting for a scene of the same name as
    // the current one waits for the new one.
    std::shared_ptr<engine::SceneLoad> lastLoad;

private:
    void frame();
    void runClock();
    bool outOfTime() const { return frames_ >= maxFrames_; }
    StepOutcome timeUp(const std::string& waitingFor) const;

    engine::Engine& engine_;
    std::ostream& out_;
    double maxSeconds_;
    engine::ScreenShape screen_;
    // The event system the screen's size was given to; it hands it on to every later canvas.
    engine::Ref<engine::EventSystem> fitted_;
    std::uint64_t maxFrames_;
    std::uint64_t frames_ = 0;
    // Game time not yet passed on to a set local clock.
    double clockSeconds_ = 0;
};
