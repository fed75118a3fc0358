/*
 * Checks that WatchVideoButton keeps its Button's interactable state in step with the glue's
 * readiness. The state is updated as frames run, so each change to the network is followed by a
 * frame before the button is looked at.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilders.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/ads/HouseVideoNetwork.h"
#include "game/services/ads/WatchVideoButton.h"

namespace {

constexpr double kFrame = 0.1;

struct WatchVideoButtonTest : ::testing::Test {
    engine::Engine engine;
    engine::Button* button = nullptr;

    void SetUp() override {
        engine::resetClassValues();
        engine.log().setEcho(false);
        registerAdSettings(engine);
        engine.resources().addText(std::string(AdSettings::kPath), "videoNetwork = house\n");
        // The pointer is filled in when the scene is built and stays null until then, so tests may
        // use it just after the load in SetUp. WatchVideoButton goes on the same object as the
        // Button it controls.
        engine.registerScene("Play", [this](engine::Scene& scene) {
            auto& canvas = engine::createCanvas(scene, "Canvas", {800, 600});
            auto& watch = engine::createRectChild(canvas, "WatchVideo");
            button = &watch.add<engine::Button>();
            watch.add<WatchVideoButton>();
        });
        engine.loadScene("Play");
    }
    void TearDown() override { engine::resetClassValues(); }
};

}  // namespace

TEST_F(WatchVideoButtonTest, ButtonIsUsableExactlyWhileAVideoIsReady) {
    engine.frame(kFrame);
    EXPECT_FALSE(button->interactable()) << "the network is not up yet";

    AdGlue& glue = AdGlue::Instance(engine);
    glue.videoNetwork().initialize(glue.gameId());
    engine.frame(kFrame);
    EXPECT_TRUE(button->interactable());

    glue.ShowVideo();
    engine.frame(kFrame);
    EXPECT_FALSE(button->interactable()) << "nothing more to show while the card is up";

    // The loop runs two frames more than the truncated card length, so the card has ended and the
    // button has had a frame to notice.
    for (int i = 0; i <= static_cast<int>(HouseVideoNetwork::kCardSeconds / kFrame) + 1; ++i)
        engine.frame(kFrame);
    EXPECT_TRUE(button->interactable());
}
