#include <benchmark/benchmark.h>

#include <string>

#include "tests/game/interaction/PlaySession.h"

namespace {

using namespace play_session;

// The long run of the unit bookkeeping: each iteration plays one more seed for the given number
// of actions and checks the books after every one. A failing seed stops the run with its
// sequence shrunk and written out, ready to be kept as a regression case.
void BM_UnitLedgerLongRun(benchmark::State& state) {
    const auto steps = static_cast<std::size_t>(state.range(0));
    std::uint32_t seed = 1000;
    for (auto _ : state) {
        const auto actions = randomActions(++seed, steps);
        if (auto failure = run(actions)) {
            const std::string message = "seed " + std::to_string(seed) + ": " + failure->what +
                                        "\nshrunk:\n" + written(shrink(actions));
            state.SkipWithError(message.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["seeds"] = static_cast<double>(seed - 1000);
}
BENCHMARK(BM_UnitLedgerLongRun)->Arg(5000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
