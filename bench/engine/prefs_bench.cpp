/*
 * Measures the preference store over an SQLite file in a benchmark directory: setting one value
 * without saving, and saving a batch of changes. Each benchmark fills the store before timing, so
 * the timed writes meet a populated one.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchDir.h"
#include "engine/prefs/PrefStore.h"

namespace {

// The per-frame write: one float into a store backed by an SQLite file; it stays in memory.
void BM_PrefStoreSetFloat(benchmark::State& state) {
    // The order of these three matters: locals are destroyed in reverse, so the store goes before
    // the log and directory it was built from.
    BenchDir dir("tidewild-prefs-bench");
    engine::Log log;
    engine::PrefStore store(engine::makeSqlitePrefBackend(dir.file(), log), log);
    for (int i = 0; i < 100; ++i)
        store.setFloat("setting." + std::to_string(i), 0.0f);
    float value = 0.0f;
    for (auto _ : state) {
        store.setFloat("player.stamina", value);
        value += 1.0f;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PrefStoreSetFloat);

// save() of 100 changed keys to an SQLite file holding 1000 keys.
void BM_PrefStoreSave100Keys(benchmark::State& state) {
    BenchDir dir("tidewild-prefs-bench");
    engine::Log log;
    engine::PrefStore store(engine::makeSqlitePrefBackend(dir.file(), log), log);
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back("setting." + std::to_string(i));
    for (const auto& key : keys)
        store.setInt(key, 0);
    // Puts all 1000 keys in the file first, so the timed saves update existing keys.
    if (!store.save())
        state.SkipWithError("initial save failed");
    int value = 0;
    for (auto _ : state) {
        ++value;
        // Every tenth key, 0 to 990, with a value raised each round so that all 100 really change.
        for (int i = 0; i < 100; ++i)
            store.setInt(keys[static_cast<std::size_t>(i) * 10], value);
        if (!store.save()) {
            state.SkipWithError("save failed");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PrefStoreSave100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
