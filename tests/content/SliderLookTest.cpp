#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Theme.h"
#include "content/scenes/UiParts.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

bool ticked(const engine::Object& half) {
    return half.find("Tick")->activeSelf();
}
std::string faceOf(const engine::Object& half) {
    return half.get<engine::Image>()->sprite()->name;
}

// A value restored without notice still shows: the switch fills and ticks its chosen half (not a
// shade alone), the range slider's fill covers its share of the bar.
TEST(SliderLookTest, TheLookFollowsTheValueSetSilently) {
    engine::test::UiScene ui;
    theme::registerPictures(ui.engine.resources());
    engine::Slider& choice = ui_parts::switchSlider(*ui.canvas, "Switch", {{0, 0}, {0.5f, 0.1f}},
                                                    "Left", "settings.on", "Right", "settings.off");
    engine::Slider& range = ui_parts::rangeSlider(*ui.canvas, "Range", {{0, 0.5f}, {0.5f, 0.6f}});
    const engine::Object& left = *choice.object().child(0);
    const engine::Object& right = *choice.object().child(1);
    const auto& fill = *range.object().child(0)->get<engine::Image>();
    for (const float value : {0.0f, 1.0f}) {
        SCOPED_TRACE(value);
        choice.setValueWithoutNotify(value);
        range.setValueWithoutNotify(value * 0.3f);
        ui.frame();
        const bool rightChosen = value == 1.0f;
        EXPECT_EQ(ticked(right), rightChosen);
        EXPECT_EQ(ticked(left), !rightChosen);
        EXPECT_EQ(faceOf(rightChosen ? right : left), theme::kWoodFace);
        EXPECT_EQ(faceOf(rightChosen ? left : right), theme::kFieldFace);
        EXPECT_FLOAT_EQ(fill.fillAmount(), value * 0.3f);
    }
}

// The range slider's knob stands under the finger that presses and drags it, shows pressed
// while held and at rest once let go, and follows a value set silently.
TEST(SliderLookTest, TheKnobFollowsTheFingerAndShowsItIsHeld) {
    engine::test::UiScene ui;
    theme::registerPictures(ui.engine.resources());
    engine::Slider& range = ui_parts::rangeSlider(*ui.canvas, "Range", {{0, 0.5f}, {0.5f, 0.6f}});
    ui.frame();
    const engine::Object& knob = *range.object().find("SliderKnob");
    const float y = engine::test::UiScene::centreOf(range.object()).y;
    const auto knobX = [&] { return engine::test::UiScene::centreOf(knob).x; };
    ui.press({111, y});
    EXPECT_NEAR(range.value(), 0.25f, 1e-3f);
    EXPECT_NEAR(knobX(), 111, 0.5f);
    EXPECT_EQ(faceOf(knob), theme::kRoundFacePressed);
    ui.moveTo({300, y});
    EXPECT_NEAR(knobX(), 300, 0.5f);
    EXPECT_EQ(faceOf(knob), theme::kRoundFacePressed);
    ui.release({300, y});
    EXPECT_EQ(faceOf(knob), theme::kRoundFace);
    range.setValueWithoutNotify(0);
    ui.frame();
    EXPECT_NEAR(knobX(), 22, 0.5f);
}

// On a slider too narrow for its end inset the range runs edge to edge, and the knob with it.
TEST(SliderLookTest, OnANarrowSliderTheKnobStillStandsAtTheValue) {
    engine::test::UiScene ui;
    theme::registerPictures(ui.engine.resources());
    engine::Slider& range = ui_parts::rangeSlider(*ui.canvas, "Range", {{0, 0.5f}, {0.04f, 0.6f}});
    ui.frame();
    const float y = engine::test::UiScene::centreOf(range.object()).y;
    ui.press({8, y});
    ui.frame();
    EXPECT_NEAR(range.value(), 0.25f, 1e-3f);
    EXPECT_NEAR(engine::test::UiScene::centreOf(*range.object().find("SliderKnob")).x, 8, 0.5f);
}

}  // namespace
