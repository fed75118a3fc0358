#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/tidewild/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Stands in for the game's scenes until they exist: counts its frames and keeps the count in
// the settings store, so a run shows the loop, the clock and the store working end to end.
class SmokeRun : public engine::Behaviour {
public:
    int runs() const { return runs_; }
    int frames() const { return frames_; }

protected:
    void onStart() override {
        runs_ = engine().prefs().getInt("SmokeRuns") + 1;
        engine().prefs().setInt("SmokeRuns", runs_);
    }
    void onFrame() override { ++frames_; }

private:
    int runs_ = 0;
    int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "tidewild: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: tidewild [--headless] [--data DIR] [--assets DIR] [--seed N] "
                     "[--max-seconds S] [--network online|offline]\n");
        return 2;
    }
    const auto dataFolder = options->dataFolder.empty() ? engine::AppServices::defaultDataFolder()
                                                        : options->dataFolder;
    engine::EngineConfig config;
    config.seed = options->seed;
    config.prefBackend = [&](engine::Log& log) {
        return engine::makeSqlitePrefBackend(platform::prefsDatabasePath(dataFolder).string(), log);
    };
    engine::Engine engine(std::move(config));
    engine.app().setDataFolder(dataFolder);
    engine.app().overrideNetwork(options->network);
    engine.resources().setAssetRoot(options->assetFolder.empty() ? TIDEWILD_ASSET_DIR
                                                                 : options->assetFolder);

    std::printf(
        "Tidewild: the game's scenes are not built yet; running the headless smoke "
        "scene (data folder %s).\n",
        dataFolder.string().c_str());
    engine.registerScene("Smoke",
                         [](engine::Scene& scene) { scene.createObject("Smoke").add<SmokeRun>(); });
    engine.loadScene("Smoke");
    const auto frames = static_cast<std::uint64_t>(
        std::ceil(options->maxSeconds / platform::HeadlessPlatform::kFrameSeconds));
    platform::HeadlessPlatform headless(frames);
    platform::runFrames(engine, headless);
    const auto* smoke = engine.findOfType<SmokeRun>();
    std::printf("Tidewild: headless smoke run %d ran %d frames (%.1f game seconds).\n",
                smoke->runs(), smoke->frames(), engine.time().time());
    return engine.prefs().hasUnsavedChanges() ? 1 : 0;
}
