/*
 * Two ways of running an engine the caller has already built, each ending in an exit status. The
 * windowed run loads the first scene itself and blocks in the frame loop; the picture run lets
 * playHeadless bring the engine to some state and then captures that state.
 */
#include "apps/tidewild/DesktopRun.h"

#include <ostream>
#include <string>

#include "apps/tidewild/Options.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "platform/Platform.h"
#include "platform/sdl/Screenshot.h"
#include "runner/HeadlessRun.h"

int playDesktop(engine::Engine& engine, platform::Platform& platform) {
    engine::resetClassValues();
    registerScenes(engine);
    // Scenes are found by name, so registration has to come first.
    engine.loadScene(kFirstRunScene);
    platform::runFrames(engine, platform);
    return 0;
}

int playScreenshot(engine::Engine& engine, const Options& options, std::ostream& out,
                   std::ostream& err) {
    HeadlessRun run;
    run.script = options.script;
    run.maxSeconds = options.maxSeconds;
    run.screen = options.screen;
    // A run that did not pass returns its own code, and no picture is attempted.
    if (const int code = playHeadless(engine, run, out, err); code != kRunPassed)
        return code;
    std::string error;
    const auto picture = platform::captureFrame(engine, options.screen, error);
    // The || order matters: picture is dereferenced only once it is known to exist.
    if (!picture || !platform::writePng(*picture, *options.screenshot, error)) {
        err << "screenshot failed: " << error << '\n';
        return kRunFailed;
    }
    out << "screenshot " << picture->width << 'x' << picture->height << " written to "
        << options.screenshot->string() << '\n';
    return kRunPassed;
}
