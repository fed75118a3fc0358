/*
 * Feeds hand-made SDL events through the translator and checks the engine input that results.
 * Events gathered since the last beginFrame become visible at the next one, so each test feeds
 * first, then begins a frame, then looks. The mapping doubles window sizes and turns y upwards.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;

// A 640x360 window over the canvases' 1280x720 screen.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { mapping_ = {{640, 360}, {1280, 720}}; }

    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's
    // window points.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        translator_.feed(e, input_, mapping_);
    }
    // SDL_Event is a union whose members all start with the type, so setting it here also sets
    // e.type. Passing SDL_TOUCH_MOUSEID as which marks a mouse event made from a touch.
    void mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.button.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        translator_.feed(e, input_, mapping_);
    }

    platform::ScreenMapping mapping_;
    platform::SdlInput translator_;
    engine::Input input_;
};

TEST_F(SdlInputTest, WindowPointsScaleToTheScreenWithYUp) {
    const engine::Vec2 corner = mapping_.toScreen({0, 0});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 720);
    // 320 doubles to 640; 270 is 90 above the window's bottom edge, which doubles to 180.
    const engine::Vec2 middle = mapping_.toScreen({320, 270});
    EXPECT_FLOAT_EQ(middle.x, 640);
    EXPECT_FLOAT_EQ(middle.y, 180);
}

// Left is primary, right secondary; the mouse SDL makes up from a finger is not a second press.
TEST_F(SdlInputTest, MouseButtonsAndMadeUpMouseEvents) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    input_.beginFrame();
    EXPECT_TRUE(input_.keyHeld(engine::KeyCode::Mouse1));
    EXPECT_FALSE(input_.keyHeld(engine::KeyCode::Mouse0));
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 180);
    const auto& events = input_.beginFrame();
    // Just the left press: the right one went with the frame before.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].button, engine::PointerButton::Primary);
    EXPECT_FLOAT_EQ(events[0].position.x, 640);
    EXPECT_FLOAT_EQ(events[0].position.y, 360);
}

// Fingers get small ids from 0; a lifted finger's id goes to the next new one.
TEST_F(SdlInputTest, TouchesKeepSmallIdsAndReuseThem) {
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f);
    input_.beginFrame();
    ASSERT_EQ(input_.touchCount(), 2u);
    EXPECT_EQ(input_.touch(0).id, 0);
    EXPECT_EQ(input_.touch(1).id, 1);
    // 0.75 of the 1280 wide screen.
    EXPECT_FLOAT_EQ(input_.touch(1).position.x, 960);
    finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    finger(SDL_FINGERMOTION, 42, 0.75f, 0.25f);
    input_.beginFrame();
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Ended);
    // Moving up from half to a quarter of the window's height takes y from 360 to 540.
    EXPECT_FLOAT_EQ(input_.touch(1).delta.y, 180);
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    input_.beginFrame();
    ASSERT_EQ(input_.touchCount(), 2u);
    // The ended touch has left the list, so finger 42 is now first with id 1 and the new finger
    // follows with the freed id 0.
    EXPECT_EQ(input_.touch(1).id, 0);
}

}  // namespace
