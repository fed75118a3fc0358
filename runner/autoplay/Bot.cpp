#include "runner/autoplay/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "game/core/SavedKeys.h"

namespace {

// Frames to let pass after a move that failed, so a notice can close or an animal move on.
constexpr std::uint64_t kPauseAfterTrouble = 30;
// How the session words a move cut short by the end of the run.
constexpr std::string_view kTimeUp = "--max-seconds";

}  // namespace

void Bot::act() {
    if (handleScreens())
        return;
    std::optional<StepOutcome> outcome = makeRoom();
    if (!outcome) {
        const Goal goal = nextGoal(readState());
        goal_ = goal.describe();
        outcome = pursue(goal);
    }
    if (outcome->ok())
        return;
    note(*outcome);
    session_.runFrames(kPauseAfterTrouble);
}

void Bot::note(const StepOutcome& outcome) {
    // The run's end cuts the last move short; the trouble before it says more.
    if (trouble_.empty() || outcome.message.rfind(kTimeUp, 0) != 0)
        trouble_ = outcome.message;
}

int Bot::mission() {
    return saved_keys::read(session_.engine().prefs(), saved_keys::Mission);
}

StepOutcome Bot::pursue(const Goal& goal) {
    switch (goal.kind) {
        case Goal::Kind::Collect:
            return collect(goal.what);
        case Goal::Kind::FellTree:
            return gather(false);
        case Goal::Kind::BreakRock:
            return gather(true);
        case Goal::Kind::Craft:
            return craft(goal.what);
        case Goal::Kind::Hunt:
            return hunt(goal.what);
        case Goal::Kind::Tan:
            return tan();
        case Goal::Kind::Eat:
            return eat(goal.what);
        case Goal::Kind::Done:
            break;
    }
    return session_.runFrames(1);
}
