#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "game/dialogs/LoadPlayAreaADs.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/ads/HouseVideoNetwork.h"

// A gameplay scene as the result dialogs meet it: the ad glue on the house network, a cover
// image inactive at rest, the pictures "Loading/1" to "Loading/5" (named after their number) and
// the ad start-up. `extra` adds the test's own objects under the canvas.
struct DialogScene : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    std::function<void(engine::Object& canvas, engine::Object& cover)> extra;

    void SetUp() override {
        resetRun();
        engine.log().setEcho(false);
        registerAdSettings(engine);
        engine.resources().addText(std::string(AdSettings::kPath), "videoNetwork = house\n");
        for (int i = 1; i <= 5; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::to_string(i);
            engine.resources().addSprite("Loading/" + std::to_string(i), sprite);
        }
        engine.registerScene("GamePlay", [this](engine::Scene& s) {
            s.createObject("AdGlue").add<AdGlue>();
            s.createObject("Ads").add<LoadPlayAreaADs>();
            engine::Object& canvas = engine::createCanvas(s, "Canvas", {1280, 720});
            engine::Object& cover = engine::createRectChild(canvas, "Loading");
            cover.add<engine::Image>();
            cover.setActive(false);
            if (extra)
                extra(canvas, cover);
        });
    }
    void TearDown() override { resetRun(); }

    void load(bool online) {
        engine.app().overrideNetwork(online);
        ASSERT_TRUE(engine.loadScene("GamePlay"));
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    AdGlue& ads() { return AdGlue::Instance(engine); }
    engine::Object& cover() { return *engine.findByName("Canvas")->child(0); }
    std::string coverPicture() {
        const auto& sprite = cover().get<engine::Image>()->sprite();
        return sprite ? sprite->name : "";
    }

private:
    static void resetRun() { engine::resetClassValues(); }
};
