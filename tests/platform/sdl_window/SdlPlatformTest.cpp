#include "platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include "platform/shared/ScreenMapping.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/ClassValue.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ShippedAssets.h"

namespace {

// The window on SDL's offscreen driver, asked for by name, with the first-run screen in it.
class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        useShippedAssets(engine_);
        engine_.log().setEcho(false);
        engine::resetClassValues();
        registerScenes(engine_);
        ASSERT_TRUE(engine_.loadScene(kFirstRunScene));
        std::string error;
        platform_ = platform::SdlPlatform::open(engine_, error);
        ASSERT_TRUE(platform_) << error;
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    // One turn of the main loop; false once the platform ends the run.
    bool frame() {
        if (!platform_->pollEvents(engine_))
            return false;
        engine_.frame(platform_->frameSeconds());
        platform_->present(engine_);
        return true;
    }
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        push(e);
    }

    engine::Engine engine_;
    std::unique_ptr<platform::SdlPlatform> platform_;
};

// A left click in the window reaches the button under it (the window's y runs down).
TEST_F(SdlPlatformTest, ClickInTheWindowPressesTheButtonThere) {
    ASSERT_TRUE(frame());
    const auto* button = engine_.findByName("AcceptButton");
    ASSERT_NE(button, nullptr);
    const auto centre = button->get<engine::RectTransform>()->screenRect()->center();
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    SDL_Event click{};
    click.button.button = SDL_BUTTON_LEFT;
    const auto mapping = platform::screenMappingFor(
        engine_, {static_cast<float>(width), static_cast<float>(height)}, {1, 1});
    const auto point = mapping.toWindow(centre);
    click.button.x = static_cast<int>(point.x);
    click.button.y = static_cast<int>(point.y);
    click.type = SDL_MOUSEBUTTONDOWN;
    push(click);
    ASSERT_TRUE(frame());
    click.type = SDL_MOUSEBUTTONUP;
    push(click);
    ASSERT_TRUE(frame());
    EXPECT_EQ(engine_.prefs().getString("Privcy"), "Yes");
}

// Losing focus or being minimised saves the settings; closing the window ends the run.
TEST_F(SdlPlatformTest, SavesWhenSentAwayAndEndsWhenClosed) {
    for (const SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        engine_.prefs().setInt("toggle", away);
        ASSERT_TRUE(engine_.prefs().hasUnsavedChanges());
        pushWindowEvent(away);
        // The save comes with the event, before the frame that may write again.
        ASSERT_TRUE(platform_->pollEvents(engine_));
        EXPECT_FALSE(engine_.prefs().hasUnsavedChanges()) << "window event " << away;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(frame());
}

}  // namespace
