#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/support/BenchDir.h"
#include "engine/prefs/PrefStore.h"
#include "tests/game/inventory/InventoryScene.h"

namespace {

using inventory_test::InventoryScene;

// The gameplay scene with a 6 × 4 main inventory holding 24 stacks, its settings in an SQLite
// file so every save is a durable one.
struct FullInventory {
    BenchDir dir{"tidewild-inventory-bench"};
    InventoryScene scene{engine::EngineConfig{.prefBackend = [this](engine::Log& log) {
        return engine::makeSqlitePrefBackend(dir.file(), log);
    }}};

    FullInventory() {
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
        SavedKeys::write(scene.prefs(), SavedKeys::Mission, 7);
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

}  // namespace
