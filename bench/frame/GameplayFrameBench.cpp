#include <benchmark/benchmark.h>

#include <sstream>

#include "content/scenes/island/IslandParts.h"
#include "engine/core/Engine.h"
#include "game/core/ItemIds.h"
#include "game/inventory/RandomLootSystem.h"
#include "game/world/Respawner.h"
#include "runner/HeadlessRun.h"

namespace {

// Into the gameplay scene as a player gets there: agreed, a new game, the intro skipped.
constexpr const char* kIntoPlay = R"(pref set Privcy string Yes
scene MainMenu
tap NewGameButton
scene GamePlay
tap SkipButton
wait 1
)";

// Every roaming animal, resource lying about and piece of loot of the island `times` over:
// (times - 1) more of each on top of what the island builds.
void crowdIsland(engine::Engine& engine, std::size_t times) {
    if (times <= 1)
        return;
    engine::Object* env = engine.findByName("Env");
    engine::Object* resources = env ? env->find("Resources") : nullptr;
    engine::Object* animals = env ? env->find("Animals") : nullptr;
    auto* respawner = engine.findOfType<Respawner>();
    if (!resources || !animals || !respawner)
        return;
    engine::Random& random = engine.random();
    for (std::size_t copy = 1; copy < times; ++copy) {
        for (const island::Scatter& kind : island::kLyingAbout) {
            for (std::size_t i = 0; i < kind.count; ++i) {
                island::plantResource(*respawner, *resources, kind.kind, items::idOf(kind.kind),
                                      island::scatterPoint(random, kind), 60);
            }
        }
        for (const island::Herd& herd : island::kRoamingHerds) {
            for (std::size_t i = 0; i < herd.count; ++i)
                island::plantAnimal(*respawner, *animals, herd.kind,
                                    island::herdPoint(random, herd.centre));
        }
    }
    if (auto* loot = engine.findOfType<RandomLootSystem>()) {
        env->createChild("MoreLoot").add<RandomLootSystem>().amountOfLoot =
            loot->amountOfLoot * static_cast<std::int32_t>(times - 1);
    }
}

// One logic frame (no drawing) of the gameplay scene with the player standing at the camp; the
// argument is how many times over the island holds its animals, loot and resources.
void BM_GameplayLogicFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.resources().setAssetRoot(TIDEWILD_ASSET_DIR);
    std::ostringstream out, err;
    HeadlessRun run;
    run.maxSeconds = 60;
    if (playScript(engine, kIntoPlay, run, out, err) != kRunPassed) {
        state.SkipWithError(("could not reach the gameplay scene: " + err.str()).c_str());
        return;
    }
    crowdIsland(engine, static_cast<std::size_t>(state.range(0)));
    // The new things start and settle.
    for (int i = 0; i < 60; ++i)
        engine.frame(1.0 / 60);
    for (auto _ : state)
        engine.frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(engine.behaviourCount());
}
BENCHMARK(BM_GameplayLogicFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
