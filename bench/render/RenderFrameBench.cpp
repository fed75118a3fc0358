// One frame of the gameplay scene with the inventory open, drawn at 1280×720 on SDL's offscreen
// driver (Mesa's software OpenGL ES on these machines), at the lowest and highest quality.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/Engine.h"
#include "platform/sdl/GlWindow.h"
#include "render/Renderer.h"
#include "runner/HeadlessRun.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

constexpr const char* kInventoryOpen =
    "pref set Privcy string Yes\n"
    "scene MainMenu\n"
    "tap NewGameButton\n"
    "scene GamePlay\n"
    "tap SkipButton\n"
    "wait 0.6\n"
    "tap Button-InevDlg\n"
    "wait 0.6\n";

void BM_GameplayFrameWithInventoryOpen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine;
    engine.log().setEcho(false);
    engine.resources().setAssetRoot(TIDEWILD_ASSET_DIR);
    std::ostringstream out, err;
    HeadlessRun run;
    run.maxSeconds = 30;
    if (playScript(engine, kInventoryOpen, run, out, err) != kRunPassed) {
        state.SkipWithError(("script failed: " + err.str()).c_str());
        return;
    }
    std::string error;
    auto window = platform::GlWindow::open("bench", kWidth, kHeight, SDL_WINDOW_HIDDEN, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.app().setQualityLevel(static_cast<int>(state.range(0)));
    render::Renderer renderer;
    // The first frame builds the font atlas and the meshes; the loop measures the steady frames.
    renderer.drawFrame(engine, kWidth, kHeight);
    glFinish();
    for (auto _ : state) {
        renderer.drawFrame(engine, kWidth, kHeight);
        glFinish();
    }
}
// Time is the wall time of a frame; CPU is that of every thread of the process, the driver's
// drawing threads included, which a loaded machine inflates far less.
BENCHMARK(BM_GameplayFrameWithInventoryOpen)
    ->Arg(0)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
