/*
 * Checks on three screen shapes that the notification doesn't cover controls the player needs.
 * Each round loads the scene afresh, fits its canvases to the screen and then taps its way to the
 * notice, in that order, since loading replaces the canvases. Places are compared as screen
 * rectangles.
 */
#include "engine/ui/ScreenScale.h"
#include "tests/content/GamePlayFixture.h"

namespace {

struct NoticePlaceTest : GamePlayFixture {
    engine::Rect rectOf(const engine::Object& object) {
        // An object without a screen rectangle is reported by its path and yields an empty one, so
        // the test goes on instead of reading an empty optional.
        const auto screen = object.get<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(screen) << object.path();
        return screen.value_or(engine::Rect{});
    }
};

struct Screen {
    const char* what;
    engine::Vec2 points;
    // A factor passed along with the size in points, not a size itself.
    float pixels;
};
constexpr Screen kScreens[] = {
    {"phone", {844, 390}, 3},
    {"tablet", {1024, 768}, 2},
    {"desktop", {1280, 720}, 1},
};

// A short craft's notice stands clear of the crafting sheet's close control.
TEST_F(NoticePlaceTest, TheCraftNoticeLeavesTheSheetsCloseControlFree) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.what);
        load();
        engine::fitCanvasesToScreen(engine, s.points, s.pixels);
        tap("SkipButton");
        tap("CraftingButton");
        tap("CraftItemButton");
        engine::Object& notice = named("Notification");
        // Checked first, because a hidden notice would make the overlap check meaningless.
        ASSERT_TRUE(notice.activeInHierarchy());
        EXPECT_FALSE(rectOf(notice).overlaps(rectOf(named("CloseCraft"))));
        tap("CloseCraft");
    }
}

// Offline, a video reward's notice stands over the rewards, clear of the pause dialog's title,
// and goes back to the top edge once the dialog is closed.
TEST_F(NoticePlaceTest, ARewardsNoticeLeavesThePauseTitleFree) {
    engine.app().overrideNetwork(false);
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.what);
        load();
        engine::fitCanvasesToScreen(engine, s.points, s.pixels);
        tap("SkipButton");
        tap("PauseButton");
        seconds(2.1);
        tap("ThirstReward");
        engine::Object& notice = named("Notification");
        ASSERT_TRUE(notice.activeInHierarchy());
        // The exact text shows that this is the offline notice and not another one using the same
        // widget.
        EXPECT_EQ(controller().NotifcationText->text(), "Internet is Not Available at this moment");
        const engine::Object& pause = *controller().PasueDlg;
        EXPECT_FALSE(rectOf(notice).overlaps(rectOf(*pause.find("Title"))));
        EXPECT_TRUE(rectOf(notice).overlaps(rectOf(named("ThirstReward"))));
        tap("ResumeButton");
        // Raises a second notice in the same widget after the dialog has closed, to show that the
        // place over the rewards isn't kept.
        controller().InventoryFullDialoug();
        frames(1);
        EXPECT_FALSE(rectOf(notice).overlaps(rectOf(named("ThirstReward"))));
    }
}

}  // namespace
