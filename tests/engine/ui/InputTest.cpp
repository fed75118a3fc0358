#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Input.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

struct InputTest : UiFixture {};

}  // namespace

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    enum Push { Nothing, Down, Up, DownAndUp };
    const struct {
        Push push;
        bool held, wentDown, wentUp;
    } frames[] = {
        {Down, true, true, false},      {Nothing, true, false, false},
        {Down, true, false, false},  // key repeat while held is no new press
        {Up, false, false, true},       {Nothing, false, false, false},
        {DownAndUp, false, true, true},  // a tap inside one frame still shows both edges
        {Nothing, false, false, false},
    };
    int n = 0;
    for (const auto& f : frames) {
        if (f.push == Down || f.push == DownAndUp)
            input().keyDown(KeyCode::LeftShift);
        if (f.push == Up || f.push == DownAndUp)
            input().keyUp(KeyCode::LeftShift);
        frame();
        SCOPED_TRACE(::testing::Message() << "frame " << ++n);
        EXPECT_EQ(input().keyHeld(KeyCode::LeftShift), f.held);
        EXPECT_EQ(input().keyWentDown(KeyCode::LeftShift), f.wentDown);
        EXPECT_EQ(input().keyWentUp(KeyCode::LeftShift), f.wentUp);
        EXPECT_FALSE(input().keyHeld(KeyCode::RightShift));
    }
}

TEST_F(InputTest, MouseButtonsReadAsKeysAndUnboundKeysNeverHold) {
    input().pointerDown(Input::kMouse, PointerButton::Secondary, {10, 20});
    input().keyDown(KeyCode::None);
    input().keyDown(static_cast<KeyCode>(999));  // as a damaged key binding might read
    frame();
    EXPECT_TRUE(input().keyWentDown(KeyCode::Mouse1));
    EXPECT_FALSE(input().keyHeld(KeyCode::Mouse0));
    EXPECT_FALSE(input().keyHeld(KeyCode::None));
    EXPECT_FALSE(input().keyHeld(static_cast<KeyCode>(999)));
    EXPECT_EQ(input().mousePosition(), (Vec2{10, 20}));
    EXPECT_EQ(input().touchCount(), 0u);
}

// Touches and the mouse's buttons say nothing of a keyboard; the first key down does, for good.
TEST_F(InputTest, AKeyboardIsAtHandFromItsFirstKeyOn) {
    input().pointerDown(0, PointerButton::Primary, {10, 20});
    input().pointerDown(Input::kMouse, PointerButton::Primary, {10, 20});
    input().keyDown(KeyCode::None);
    frame();
    EXPECT_FALSE(input().keyboardAtHand());
    input().keyDown(KeyCode::K);
    input().keyUp(KeyCode::K);
    frame();
    frame();
    EXPECT_TRUE(input().keyboardAtHand());
}

// A platform that knows of a keyboard says so before any key is pressed.
TEST_F(InputTest, APlatformMayReportAKeyboardBeforeAnyKey) {
    input().reportKeyboard();
    frame();
    EXPECT_TRUE(input().keyboardAtHand());
}

TEST_F(InputTest, TouchesCarryTheirMovementOfTheFrame) {
    input().pointerDown(0, PointerButton::Primary, {100, 100});
    input().pointerDown(1, PointerButton::Secondary, {300, 100});  // touches are always primary
    frame();
    ASSERT_EQ(input().touchCount(), 2u);
    EXPECT_EQ(input().touch(1).phase, TouchPhase::Began);

    input().pointerMove(1, {280, 100});
    input().pointerMove(1, {260, 100});
    frame();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touch(0).delta, (Vec2{0, 0}));
    EXPECT_EQ(input().touch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input().touch(1).delta, (Vec2{-40, 0}));
    // What a pinch reads: the fingers were 200 apart a frame ago and are 160 apart now.
    const Touch& a = input().touch(0);
    const Touch& b = input().touch(1);
    EXPECT_FLOAT_EQ(((a.position - a.delta) - (b.position - b.delta)).length(), 200);
    EXPECT_FLOAT_EQ((a.position - b.position).length(), 160);

    frame();
    EXPECT_EQ(input().touch(1).delta, (Vec2{0, 0}));  // no movement, no delta

    input().pointerUp(0, PointerButton::Primary, {100, 100});
    input().pointerMove(7, {1, 1});  // a finger that never went down is ignored
    frame();
    ASSERT_EQ(input().touchCount(), 2u);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    frame();
    ASSERT_EQ(input().touchCount(), 1u);
    EXPECT_EQ(input().touch(0).id, 1);
}

TEST(KeyCodeNames, EveryCodeRoundTripsThroughItsName) {
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        const auto code = static_cast<KeyCode>(i);
        EXPECT_EQ(keyCodeFromName(keyCodeName(code)), code) << keyCodeName(code);
    }
    EXPECT_EQ(keyCodeName(KeyCode::Return), "Return");
    EXPECT_EQ(keyCodeFromName("NoSuchKey"), KeyCode::None);
}
