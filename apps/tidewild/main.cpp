#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/tidewild/DesktopRun.h"
#include "apps/tidewild/Options.h"
#include "apps/tidewild/SaveTransfer.h"
#include "engine/core/Engine.h"
#include "engine/ui/ScreenScale.h"
#include "platform/Platform.h"
#include "platform/sdl/PrefWriter.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/shared/FolderSaveKit.h"
#include "platform/shared/GoodSaves.h"
#include "runner/Dumps.h"
#include "runner/HeadlessRun.h"
#include "runner/autoplay/Autoplay.h"

namespace {

// Game seconds the autoplay may take when no --max-seconds is given: ample for every mission.
constexpr double kAutoplaySeconds = 36000;

int play(engine::Engine& engine, const Options& options, std::string& error) {
    if (options.screenshot)
        return playScreenshot(engine, options, std::cout, std::cerr);
    // The window, unless asked to run headless or to follow a script or the autoplay; where no
    // window can be opened, the game plays itself headless.
    if (!options.headless && !options.autoplay && !options.script) {
        if (auto desktop = platform::SdlPlatform::open(engine, error))
            return playDesktop(engine, *desktop);
        std::fprintf(stderr, "tidewild: %s; playing headless\n", error.c_str());
    }
    // Headless: the script, or without one the game plays itself; nothing is drawn.
    engine::ScreenShape screen = options.screen;
    screen.drawn = false;
    if (options.autoplay || !options.script)
        return playAutoplay(engine, options.maxSecondsGiven ? options.maxSeconds : kAutoplaySeconds,
                            screen, std::cout, std::cerr);
    HeadlessRun run;
    run.script = options.script;
    run.maxSeconds = options.maxSeconds;
    run.screen = screen;
    return playHeadless(engine, run, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "tidewild: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: tidewild [--headless] [--data DIR] [--assets DIR] [--seed N] "
                     "[--max-seconds S] [--network online|offline] [--script FILE] "
                     "[--autoplay] [--dump-prefs] [--screen WxH[@R]] [--screenshot FILE] "
                     "[--clock YYYY-MM-DDTHH:MM:SS] [--export FILE] [--import FILE]\n");
        return 2;
    }
    const auto dataFolder = options->dataFolder.empty() ? engine::AppServices::defaultDataFolder()
                                                        : options->dataFolder;
    engine::EngineConfig config;
    config.seed = options->seed;
    // The durable writes run on a writer thread, off the frame.
    config.prefBackend = [&](engine::Log& log) {
        const std::string database = platform::prefsDatabasePath(dataFolder).string();
        return std::make_unique<platform::PrefWriter>(
            [&database](engine::Log& own) { return engine::makeSqlitePrefBackend(database, own); },
            log);
    };
    engine::Engine engine(std::move(config));
    engine.app().setDataFolder(dataFolder);
    engine.app().overrideNetwork(options->network);
    engine.resources().setAssetRoot(options->assetFolder.empty() ? TIDEWILD_ASSET_DIR
                                                                 : options->assetFolder);

    if (options->clock)
        engine.app().clock().set(*options->clock);
    // Before the good save joins the rotation: the kit must see whether it loaded damaged.
    platform::installFolderSaveKit(engine, dataFolder);
    platform::keepGoodSave(engine.prefs(),
                           platform::goodSaveFilesBeside(platform::prefsDatabasePath(dataFolder)),
                           platform::keptAtText(engine.app().clock().now()), engine.log());
    if (options->exportFile)
        return exportSave(engine, *options->exportFile);
    if (options->importFile)
        return importSave(engine, *options->importFile);
    const int code = play(engine, *options, error);
    // After every kind of run, so a tester finds the store on the last line.
    if (options->dumpPrefs)
        dumpPrefs(engine.prefs(), std::cout);
    return code;
}
