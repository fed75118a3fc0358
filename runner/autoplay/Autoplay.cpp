/*
 * Lets a bot play from the first-run scene, one move per turn of a loop, until the mission after
 * the last is reached or the game time is used up. The session's clock sets that limit; the wall
 * clock only feeds the speed figure in the closing report.
 */
#include "runner/autoplay/Autoplay.h"

#include <chrono>
#include <iomanip>
#include <ostream>

#include "content/scenes/ClassValues.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/Engine.h"
#include "game/core/MissionTable.h"
#include "runner/HeadlessRun.h"
#include "runner/Session.h"
#include "runner/autoplay/Bot.h"

namespace {

// The mission after the last one that has a task.
constexpr int kAllMissionsDone = lastMission() + 1;

}  // namespace

int playAutoplay(engine::Engine& engine, double maxSeconds, const engine::ScreenShape& screen,
                 std::ostream& out, std::ostream& err) {
    const auto wallStart = std::chrono::steady_clock::now();
    resetMenuClassValues();
    registerScenes(engine);
    engine.loadScene(kFirstRunScene);
    Session session(engine, out, maxSeconds, screen);
    Bot bot(session);
    // Highest mission printed so far; it never goes down, and it decides the result at the end.
    int reported = 0;
    out << std::fixed << std::setprecision(1);
    while (true) {
        // A mission counts as reached once play is under way.
        if (const int mission = bot.mission(); mission >= firstMission() && mission > reported) {
            reported = mission;
            out << "mission " << mission << " reached at " << session.secondsRun() << " s"
                << std::endl;
        }
        // Comes after the mission check, so a mission reached by the move that used up the time
        // still counts.
        if (reported >= kAllMissionsDone || session.secondsRun() >= maxSeconds)
            break;
        // An unchanged clock after the move means no frame ran; one is then run here, so the loop
        // cannot spin in place.
        const double before = session.secondsRun();
        bot.act();
        // Every move takes game time, so the run always ends; once its time is up no frame runs.
        if (session.secondsRun() == before && !session.runFrames(1).ok())
            break;
    }
    engine.prefs().save();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double game = session.secondsRun();
    // 600 s of game time in 20 s of wall time prints 30.0; a zero wall time prints 0 instead of
    // dividing by it.
    out << "autoplay: " << game << " s of game time in " << wall << " s wall ("
        << (wall > 0 ? game / wall : 0) << " times real time)" << std::endl;
    if (reported >= kAllMissionsDone)
        return kRunPassed;
    err << "autoplay: stuck at mission " << reported << " when --max-seconds " << maxSeconds
        << " ran out, trying to " << bot.goal()
        << "; last trouble: " << (bot.trouble().empty() ? "none" : bot.trouble()) << '\n';
    return kRunFailed;
}
