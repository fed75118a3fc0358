/*
 * Follows a background scene load frame by frame, from the request through the wait at 0.9 to
 * activation, and checks that the old scene stays until then. Each test starts in "Menu" and
 * drives the engine by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct SceneLoadTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.registerScene("Menu", [](Scene& s) { s.createObject("MenuRoot"); });
        engine.registerScene("Play", [](Scene& s) { s.createObject("PlayRoot"); });
        engine.loadScene("Menu");
    }
};

}  // namespace

TEST_F(SceneLoadTest, ProgressRisesToNineTenthsThenActivatesInALaterFrame) {
    auto load = engine.loadSceneAsync("Play");
    std::vector<float> progress{load->progress()};
    // The size limit ends the loop if a load never finishes. The expected run is 0 at the request,
    // 0.9 after one frame and 1 after the second.
    while (!load->isDone() && progress.size() < 10) {
        EXPECT_NE(engine.findByName("MenuRoot"), nullptr) << "old scene stays until activation";
        engine.frame(1.0 / 60);
        progress.push_back(load->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.9f, 1.0f}));
    EXPECT_EQ(engine.activeScene().name(), "Play");
    EXPECT_EQ(engine.findByName("MenuRoot"), nullptr);
    EXPECT_NE(engine.findByName("PlayRoot"), nullptr);
}

TEST_F(SceneLoadTest, ActivationWaitsWhileNotAllowed) {
    auto load = engine.loadSceneAsync("Play");
    // Set before the first frame, so the load can reach 0.9 but not activate; once allowed, a
    // single frame completes it.
    load->allowActivation = false;
    for (int i = 0; i < 5; ++i)
        engine.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    load->allowActivation = true;
    engine.frame(1.0 / 60);
    EXPECT_TRUE(load->isDone());
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndLeavesTheCurrentOne) {
    auto load = engine.loadSceneAsync("Nowhere");
    engine.frame(1.0 / 60);
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "Nowhere"));
}
