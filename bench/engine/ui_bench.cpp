#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

namespace {

// A 1280 x 720 canvas of 2,000 widgets: 20 overlapping panels, each a picture holding a grid of
// 99 pictures (20 x 20 cells, 10 columns), like inventory panels full of slots.
struct WidgetCanvas {
    static constexpr int kPanels = 20;
    static constexpr int kCellsPerPanel = 99;

    WidgetCanvas() {
        engine.registerScene("Bench", [this](engine::Scene& scene) {
            engine::Object& root = engine::createCanvas(scene, "Canvas", {1280, 720});
            canvas = root.get<engine::Canvas>();
            for (int p = 0; p < kPanels; ++p) {
                engine::Object& panel = engine::createRectChild(root, "Panel" + std::to_string(p));
                auto& rect = *panel.get<engine::RectTransform>();
                rect.setAnchors({0, 0}, {0, 0});
                rect.setPivot({0, 0});
                rect.setAnchoredPosition({static_cast<float>(p) * 30, static_cast<float>(p) * 20});
                rect.setSizeDelta({220, 220});
                panel.add<engine::Image>();
                auto& grid = panel.add<engine::GridLayout>();
                grid.setCellSize({20, 20});
                grid.setSpacing({2, 2});
                for (int c = 0; c < kCellsPerPanel; ++c) {
                    engine::createRectChild(panel, std::to_string(c)).add<engine::Image>();
                }
            }
            events = &scene.createObject("EventSystem").add<engine::EventSystem>();
        });
        engine.loadScene("Bench");
    }

    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

// Over the topmost panel's last cell: found after a short walk.
constexpr engine::Vec2 kTopHit{620, 530};
// Over the first panel's first cell only: every later panel is tested first.
constexpr engine::Vec2 kBottomHit{5, 215};
// Over nothing: every widget is tested.
constexpr engine::Vec2 kMiss{1270, 710};

void hitTest(benchmark::State& state, engine::Vec2 point) {
    WidgetCanvas scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::raycastCanvas(*scene.canvas, point));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HitTest2000WidgetsTopHit(benchmark::State& state) {
    hitTest(state, kTopHit);
}
void BM_HitTest2000WidgetsBottomHit(benchmark::State& state) {
    hitTest(state, kBottomHit);
}
void BM_HitTest2000WidgetsMiss(benchmark::State& state) {
    hitTest(state, kMiss);
}
BENCHMARK(BM_HitTest2000WidgetsTopHit);
BENCHMARK(BM_HitTest2000WidgetsBottomHit);
BENCHMARK(BM_HitTest2000WidgetsMiss);

// The event system's own query: finds the scene's canvases, then hit-tests.
void BM_EventSystemRaycastMiss(benchmark::State& state) {
    WidgetCanvas scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.events->raycast(kMiss));
}
BENCHMARK(BM_EventSystemRaycastMiss);

// A whole frame with one mouse move over the widgets: hit test, hover enter and exit, dispatch.
void BM_FrameWithPointerMove(benchmark::State& state) {
    WidgetCanvas scene;
    bool flip = false;
    for (auto _ : state) {
        scene.events->input().pointerMove(engine::Input::kMouse, flip ? kTopHit : kBottomHit);
        flip = !flip;
        scene.engine.frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameWithPointerMove);

}  // namespace
