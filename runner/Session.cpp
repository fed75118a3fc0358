#include "runner/Session.h"

#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "platform/headless/HeadlessPlatform.h"

Session::Session(engine::Engine& engine, std::ostream& out, double maxSeconds,
                 engine::ScreenShape screen)
    : engine_(engine),
      out_(out),
      maxSeconds_(maxSeconds),
      screen_(screen),
      maxFrames_(static_cast<std::uint64_t>(
          std::ceil(maxSeconds / platform::HeadlessPlatform::kFrameSeconds))) {}

void Session::frame() {
    // Once there is an event system it lays out every canvas, of this scene and of the next.
    if (!fitted_) {
        if (engine::EventSystem* events = engine::EventSystem::find(engine_)) {
            engine::fitCanvasesToScreen(*events, screen_.points, screen_.pixelRatio);
            events->setScreenDrawn(screen_.drawn);
            fitted_ = events;
        }
    }
    engine_.frame(platform::HeadlessPlatform::kFrameSeconds);
    ++frames_;
    runClock();
}

void Session::runClock() {
    // A set clock (--clock) stays where it was set unless moved; here it keeps pace with the
    // game, a whole second at a time. The device's own clock runs by itself.
    engine::LocalClock& clock = engine_.app().clock();
    if (!clock.isSet())
        return;
    clockSeconds_ += platform::HeadlessPlatform::kFrameSeconds;
    if (clockSeconds_ >= 1) {
        clock.advanceSeconds(1);
        clockSeconds_ -= 1;
    }
}

StepOutcome Session::runFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        if (outOfTime())
            return timeUp("the frames to run");
        frame();
    }
    return StepOutcome::done();
}

double Session::secondsRun() const {
    return static_cast<double>(frames_) * platform::HeadlessPlatform::kFrameSeconds;
}

StepOutcome Session::timeUp(const std::string& waitingFor) const {
    std::ostringstream why;
    why << "--max-seconds " << maxSeconds_ << " passed while waiting for " << waitingFor;
    return StepOutcome::failed(why.str());
}
