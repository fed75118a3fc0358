/*
 * Measures the physics world on one shared kind of scene, in three states: bodies at rest, bodies
 * falling, and queries against settled bodies. The benchmarks call the world's step directly and
 * run no engine frames, so only physics is timed. Building and settling the scene stay outside the
 * timed part.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"

namespace {

using engine::Vec3;

// An island-sized scene: a rolling 65 by 65 terrain, 200 static crates, 20 triggers and 500
// dynamic bodies (balls and boxes) dropped on a grid and left to settle.
struct Island {
    engine::Engine engine;
    // Bound from engine, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(engine);

    Island() {
        engine::Scene& scene = engine.activeScene();
        auto& terrain = scene.createObject("Ground").add<engine::Terrain>();
        constexpr int kSamples = 65;
        std::vector<float> heights;
        // Row by row, 65 x 65 = 4,225 samples, with heights between -2 and 2.
        for (int row = 0; row < kSamples; ++row) {
            for (int column = 0; column < kSamples; ++column)
                heights.push_back(2 * std::sin(column * 0.2f) * std::cos(row * 0.15f));
        }
        terrain.setSize(200, 200);
        terrain.setHeights(kSamples, kSamples, std::move(heights));
        for (int i = 0; i < 200; ++i) {
            engine::Object& crate = scene.createObject("Crate");
            // Twenty crates to a row, ten rows; i / 20 is a whole-number division that gives the
            // row. Crate 45 is column 5, row 2, so x = 52.5 and z = 43. The last one lands at
            // 185.5, 176, still on the 200 by 200 ground.
            const float x = 5 + static_cast<float>(i % 20) * 9.5f;
            const float z = 5 + static_cast<float>(i / 20) * 19;
            crate.transform().setLocalPosition({x, terrain.heightAt(x, z) + 0.5f, z});
            crate.add<engine::BoxCollider>();
        }
        for (int i = 0; i < 20; ++i) {
            engine::Object& zone = scene.createObject("Zone");
            // A single line of zones along z = 100, with x from 10 to 181.
            zone.transform().setLocalPosition({10 + static_cast<float>(i) * 9, 2, 100});
            auto& box = zone.add<engine::BoxCollider>();
            box.setSize({4, 4, 4});
            box.setTrigger(true);
        }
        for (int i = 0; i < 500; ++i) {
            engine::Object& thing = scene.createObject("Thing");
            // Twenty-five to a row, twenty rows, reaching 190.2 by 189.5, so every body starts
            // over the terrain. The 3 added to the ground height gives each one a fall.
            const float x = 3 + static_cast<float>(i % 25) * 7.8f;
            const float z = 9 + static_cast<float>(i / 25) * 9.5f;
            thing.transform().setLocalPosition({x, terrain.heightAt(x, z) + 3, z});
            // Even numbers are balls and odd ones boxes, 250 of each.
            if (i % 2 == 0)
                thing.add<engine::SphereCollider>().setRadius(0.4f);
            else
                thing.add<engine::BoxCollider>().setSize({0.8f, 0.8f, 0.8f});
            thing.add<engine::RigidBody>();
        }
    }
};

// One fixed step with the 500 bodies at rest on the terrain.
void PhysicsStepFiveHundredBodiesResting(benchmark::State& state) {
    Island island;
    // Five seconds at 60 steps a second, untimed, for the bodies to come to rest.
    for (int i = 0; i < 300; ++i)
        island.world.step();
    for (auto _ : state)
        island.world.step();
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(PhysicsStepFiveHundredBodiesResting)->Unit(benchmark::kMicrosecond);

// The first second (60 steps) of the 500 bodies falling and landing, in a fresh scene each time.
void PhysicsFirstSecondOfFiveHundredBodiesLanding(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto island = std::make_unique<Island>();
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i)
            island->world.step();
        // Reset by hand while the clock is stopped; left to the end of the loop body, the scene
        // would be destroyed with timing running again.
        state.PauseTiming();
        island.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PhysicsFirstSecondOfFiveHundredBodiesLanding)->Unit(benchmark::kMillisecond);

// A swing's reach checks: a ray and a sphere overlap among the 720 colliders.
void ReachQueriesAmongSevenHundredColliders(benchmark::State& state) {
    Island island;
    for (int i = 0; i < 300; ++i)
        island.world.step();
    float x = 0;
    for (auto _ : state) {
        // Moves the queries along x so they meet different colliders. From 0, 147 steps of 1.3
        // reach 191.1, which is past 190, and the next iteration starts again at 0.
        x = x > 190 ? 0 : x + 1.3f;
        auto hit = island.world.raycast({x, 10, 50}, {0.2f, -1, 0.3f}, 30);
        auto near = island.world.overlapSphere({x, 1, 60}, 2);
        benchmark::DoNotOptimize(hit);
        benchmark::DoNotOptimize(near);
    }
}
BENCHMARK(ReachQueriesAmongSevenHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
