/*
 * Drives the still-frame check with a small menu and asks, frame by frame, whether anything needs
 * drawing again. The check carries state: each call compares against what earlier calls saw, so
 * the order of calls matters. The fixture therefore spends the first, always differing, call in
 * its setup, and every test starts from a settled frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/world/CameraLens.h"
#include "render/StillFrame.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A menu of a picture and a words line: a frame is still until one of them changes how it looks.
struct StillFrameTest : ::testing::Test {
    // Must stay declared before the two boxes, whose initialisers use its canvas.
    test::UiScene ui;
    Object& picture = test::UiScene::box(*ui.canvas, "Picture", {10, 10}, {100, 50});
    Object& words = test::UiScene::box(*ui.canvas, "Words", {10, 100}, {200, 40}, false);
    render::StillFrame still;

    void SetUp() override {
        words.add<Text>().setText("Next spin in 0:0:05");
        ASSERT_FALSE(still.unchanged(ui.engine, 800, 600));  // the first frame is drawn
        ASSERT_TRUE(still.unchanged(ui.engine, 800, 600));
    }
};

TEST_F(StillFrameTest, EachChangeOnScreenIsDrawnOnceAndThenRests) {
    const std::function<void()> changes[] = {
        [&] {
            picture.get<Image>()->setColor({1, 0, 0, 1});
        },
        [&] { picture.get<Image>()->setFillAmount(0.5f); },
        [&] { picture.get<Image>()->setRotation(15); },
        [&] {
            picture.get<RectTransform>()->setAnchoredPosition({12, 10});
        },
        [&] {
            picture.transform().setLocalScale({-1, 1, 1});
        },  // mirrored in place
        [&] { words.get<Text>()->setText("Next spin in 0:0:04"); },
        [&] {
            words.get<Text>()->setColor({0, 0, 0, 1});
        },
        [&] { picture.setActive(false); },
        [&] { ui.canvas->get<Canvas>()->setTextScale(1.5f); },
    };
    // Order matters: the picture is hidden only after its own changes, and the text scale still
    // shows through the words.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_FALSE(still.unchanged(ui.engine, 800, 600)) << "change " << i;
        EXPECT_TRUE(still.unchanged(ui.engine, 800, 600)) << "change " << i;
    }
    EXPECT_FALSE(still.unchanged(ui.engine, 1024, 600));  // the drawable was resized
    // The size was just seen, so only forgetting makes the same frame count as changed.
    still.forget();
    EXPECT_FALSE(still.unchanged(ui.engine, 1024, 600));
}

TEST_F(StillFrameTest, AWorldInViewIsNeverStill) {
    ui.engine.activeScene().createObject("View").add<CameraLens>();
    EXPECT_FALSE(still.unchanged(ui.engine, 800, 600));
    // Nothing moved since the call above; a menu alone would be still here.
    EXPECT_FALSE(still.unchanged(ui.engine, 800, 600));
}

}  // namespace
