/*
 * Measures the engine's per-frame overhead with next to no game work in it: stepping many objects,
 * and queuing and running many delayed calls. Each benchmark builds its own engine and scene
 * before the timed loop and reports 10,000 items per iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

class Counter : public engine::Behaviour {
public:
    int frames = 0;

protected:
    void onFrame() override { ++frames; }
};

// One frame of a scene of 10,000 objects, each with a trivial frame step.
void FrameOfTenThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    engine.registerScene("Bench", [](engine::Scene& scene) {
        for (int i = 0; i < 10000; ++i)
            scene.createObject("Obj").add<Counter>();
    });
    engine.loadScene("Bench");
    // One untimed frame keeps first-frame work out of the measurement.
    engine.frame(1.0 / 60);
    for (auto _ : state)
        engine.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

// Scheduling 10,000 delayed calls and running them all in one frame.
void TenThousandDelayedCalls(benchmark::State& state) {
    engine::Engine engine;
    engine.registerScene("Bench",
                         [](engine::Scene& scene) { scene.createObject("O").add<Counter>(); });
    engine.loadScene("Bench");
    auto* owner = engine.findOfType<Counter>();
    int ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Delays run from 0 to 0.006 seconds, so the 0.1 second frame below covers them all
            // and no calls pile up between iterations.
            owner->callLater("Tick", 0.001 * (i % 7), [&ran] { ++ran; });
        }
        engine.frame(0.1);
    }
    // Uses the count, so the compiler cannot drop the increments.
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(TenThousandDelayedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
