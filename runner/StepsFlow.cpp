// Script steps on scenes, time and dumps.

#include <cmath>

#include "engine/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runner/Dumps.h"
#include "runner/ScriptWords.h"
#include "runner/Steps.h"

// Returns without running a frame, so a wait step has to follow before the new scene is used. The
// name is checked first, so an unknown scene leaves `lastLoad` untouched.
StepOutcome loadScene(Session& session, const StepArgs& args) {
    engine::Engine& engine = session.engine();
    if (!engine.hasScene(args[0]))
        return StepOutcome::failed("no scene named \"" + args[0] + "\"");
    session.lastLoad = engine.loadSceneAsync(args[0]);
    return StepOutcome::done();
}

StepOutcome waitForScene(Session& session, const StepArgs& args) {
    engine::Engine& engine = session.engine();
    const StepOutcome active = session.runUntil(
        [&] {
            // Reloading the current scene leaves its name matching from the start, so only the
            // unfinished load makes the wait hold. With no load started by the script, the name
            // alone decides.
            const bool loading = session.lastLoad && !session.lastLoad->isDone();
            return !loading && engine.activeScene().name() == args[0];
        },
        "scene \"" + args[0] + "\"");
    // One frame more, so the scene's start steps have run and its labels are filled.
    return active.ok() ? session.runFrames(1) : active;
}

StepOutcome runFrames(Session& session, const StepArgs& args) {
    return session.runFrames(*numberWord<std::uint32_t>(args[0]));
}

StepOutcome waitSeconds(Session& session, const StepArgs& args) {
    // Rounded up, so a wait is never shorter than asked: 0.01 s is 0.6 of a frame and runs one.
    const double frames =
        std::ceil(*numberWord<double>(args[0]) / platform::HeadlessPlatform::kFrameSeconds);
    return session.runFrames(static_cast<std::uint64_t>(frames));
}

StepOutcome advanceClock(Session& session, const StepArgs& args) {
    // Moves the local clock only; no frame runs and no game time passes.
    session.engine().app().clock().advanceSeconds(*numberWord<std::int64_t>(args[0]));
    return StepOutcome::done();
}

StepOutcome dump(Session& session, const StepArgs& args) {
    if (args[0] == "prefs")
        dumpPrefs(session.engine().prefs(), session.out());
    else
        dumpTree(session.engine(), engine::pointsPerUnit(session.screen().points), session.out());
    return StepOutcome::done();
}
