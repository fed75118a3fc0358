#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchDir.h"
#include "engine/prefs/PrefStore.h"
#include "platform/sdl/PrefWriter.h"
#include "tests/game/inventory/InventoryScene.h"

namespace {

using inventory_test::InventoryScene;

// The gameplay scene with a 6 × 4 main inventory holding 24 stacks, its settings in an SQLite
// file so every save is a durable one: on the calling thread, or on the desktop's writer thread.
struct FullInventory {
    BenchDir dir{"tidewild-inventory-bench"};
    InventoryScene scene;

    explicit FullInventory(bool writerThread = false)
        : scene(engine::EngineConfig{.prefBackend = [this, writerThread](engine::Log& log)
                                         -> std::unique_ptr<engine::PrefBackend> {
              const auto sqlite = [this](engine::Log& own) {
                  return engine::makeSqlitePrefBackend(dir.file(), own);
              };
              if (writerThread)
                  return std::make_unique<platform::PrefWriter>(sqlite, log);
              return sqlite(log);
          }}) {
        scene.open();
        scene.restore();
        Inventory& main = *scene.main;
        main.width = 6;
        main.height = 4;
        main.updateSlotAmount();
        const inventory_test::ItemId kinds[] = {inventory_test::Wood, inventory_test::Stone,
                                                inventory_test::Apple, inventory_test::Rope};
        for (std::size_t slot = 0; slot < 24; ++slot)
            scene.place(main, slot, kinds[slot % 4], static_cast<std::int32_t>(slot % 9) + 1);
        // At the apple mission, so every apple stack runs the goal check.
        saved_keys::write(scene.prefs(), saved_keys::Mission, 7);
        main.updateDataBaseStroage();
    }
};

// The save after every change of the main inventory: rebuild of the save list, the goal
// checks, the JSON text and the durable write of the settings store.
void BM_UpdateDataBaseStroageFull24(benchmark::State& state) {
    FullInventory full;
    Inventory& main = *full.scene.main;
    for (auto _ : state)
        main.updateDataBaseStroage();
    state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_UpdateDataBaseStroageFull24)->Unit(benchmark::kMicrosecond);

// The restore of the same 24 stacks into the emptied panel: reading the text, fresh database
// copies, icons and labels. Emptying the panel is not timed.
void BM_RestoreFull24(benchmark::State& state) {
    FullInventory full;
    Inventory& main = *full.scene.main;
    for (auto _ : state) {
        state.PauseTiming();
        main.deleteAllItems();
        full.scene.frame();
        state.ResumeTiming();
        main.FetchFromdata();
    }
    state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_RestoreFull24)->Unit(benchmark::kMicrosecond);

// What a durable save of the full inventory costs the frame: the settings store's save() of the
// saved inventory's text, changed before each save, timed one by one on the calling thread.
// Argument 0 writes on the frame, 1 hands over to the writer thread. Reported as p50, p99 and
// max in microseconds.
void BM_SaveTail(benchmark::State& state) {
    FullInventory full(state.range(0) == 1);
    engine::PrefStore& prefs = full.scene.prefs();
    const std::string saved = prefs.getString("DataInventory");
    const std::string texts[] = {saved, saved + " "};
    std::vector<double> micros;
    for (auto _ : state) {
        prefs.setString("DataInventory", texts[micros.size() % 2]);
        const auto start = std::chrono::steady_clock::now();
        prefs.save();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SaveTail)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
