/*
 * Plays the game without a window of its own to wait for, either through a script or alone until
 * the time is up. playHeadless reads the script file and passes its text to playScript, which
 * parses all of it before playSteps runs the first step. GameStart and Session share the one
 * engine, and the first scene loads only when a step needs it. Runs that got as far as playing end
 * in finish, which saves the settings store.
 */
#include "runner/HeadlessRun.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "content/scenes/ClassValues.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/OutsideFile.h"
#include "runner/CommandTable.h"
#include "runner/Dumps.h"
#include "runner/Script.h"
#include "runner/Session.h"

namespace {

// Builds the first-run screen; steps that only touch the store may come before it. Every run
// starts from the class-level values of a fresh program.
class GameStart {
public:
    // Resets the class values and registers the scenes but loads none, so it has to be constructed
    // before the first step runs.
    explicit GameStart(engine::Engine& engine) : engine_(engine) {
        resetMenuClassValues();
        registerScenes(engine);
    }
    // Called before every step that needs the game; the flag keeps later calls from loading the
    // first scene again and losing the script's progress.
    void ensureStarted() {
        if (started_)
            return;
        started_ = true;
        engine_.loadScene(kFirstRunScene);
    }

private:
    engine::Engine& engine_;
    bool started_ = false;
};

// Passed and failed runs both come through here, so settings changed before a failing step are
// saved too.
int finish(Session& session, int code) {
    session.engine().prefs().save();
    return code;
}

// The step as the script wrote it, for the message of a negated expectation that held.
std::string stepText(const ScriptStep& step) {
    // Cuts the seven characters of "expect ", so "expect text" becomes "expect not text". This
    // relies on parseScript accepting a negation only for names that begin that way.
    std::string text = "expect not " + std::string(step.command->name).substr(7);
    for (const std::string& word : step.args)
        text += word.find(' ') == std::string::npos ? " " + word : " " + quotedText(word);
    return text;
}

// Negation swaps only a met and an unmet expectation. A step that could not be done stays Failed,
// so "expect not" never passes because the check itself broke.
StepOutcome runStep(Session& session, const ScriptStep& step) {
    StepOutcome outcome = step.command->run(session, step.args);
    if (!step.negated || outcome.kind == StepOutcome::Kind::Failed)
        return outcome;
    return outcome.ok() ? StepOutcome::expectFailed("\"" + stepText(step) + "\" does not hold")
                        : StepOutcome::done();
}

int playSteps(engine::Engine& engine, const std::vector<ScriptStep>& steps, const HeadlessRun& run,
              std::ostream& out, std::ostream& err) {
    GameStart start(engine);
    Session session(engine, out, run.maxSeconds, run.screen);
    // The step is taken by reference because its address is compared with that of the last element
    // to tell whether any steps remain after a quit.
    for (const ScriptStep& step : steps) {
        // A script made only of store commands never loads a scene.
        if (!step.command->storeOnly)
            start.ensureStarted();
        StepOutcome outcome = runStep(session, step);
        // The game has ended (the exit dialog's "Yes"): what the script still holds cannot run.
        if (outcome.ok() && engine.app().quitRequested() && &step != &steps.back())
            outcome = StepOutcome::failed("the game quit, with steps of the script left");
        if (outcome.ok())
            continue;
        // The first step that is not ok ends the run; later ones are not tried.
        err << (outcome.kind == StepOutcome::Kind::ExpectFailed ? "expect failed" : "step failed")
            << " at line " << step.line << ": " << outcome.message << '\n';
        return finish(session, kRunFailed);
    }
    return finish(session, kRunPassed);
}

int playAlone(engine::Engine& engine, const HeadlessRun& run, std::ostream& out) {
    GameStart start(engine);
    start.ensureStarted();
    Session session(engine, out, run.maxSeconds, run.screen);
    // Runs out the whole time; running out is the end here, not a failure.
    session.runUntil([] { return false; }, "the end of the run");
    out << "Tidewild: no script given; the game ran headless from the first-run screen for "
        << session.secondsRun() << " s (--max-seconds) and ended in \""
        << engine.activeScene().name() << "\".\n";
    return finish(session, kRunPassed);
}

}  // namespace

int playScript(engine::Engine& engine, std::string_view scriptText, const HeadlessRun& run,
               std::ostream& out, std::ostream& err) {
    // A mistake on the last line is found here, before any step has touched the game or the store.
    auto parsed = parseScript(scriptText);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        err << "script error at line " << error->line << ": " << error->message << '\n';
        return kScriptMalformed;
    }
    return playSteps(engine, std::get<std::vector<ScriptStep>>(parsed), run, out, err);
}

int playHeadless(engine::Engine& engine, const HeadlessRun& run, std::ostream& out,
                 std::ostream& err) {
    if (!run.script)
        return playAlone(engine, run, out);
    std::string text, error;
    if (!engine::readOutsideFile(*run.script, kMostScriptBytes, text, error)) {
        err << "script error: " << error << '\n';
        return kScriptMalformed;
    }
    return playScript(engine, text, run, out, err);
}
