#include "content/scenes/ButtonLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenScale.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/ads/HouseVideoNetwork.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/world/SunByMe.h"
#include "tests/content/GamePlayFixture.h"

namespace {

struct GamePlayPause : GamePlayFixture {
    struct Clock {
        float hunger, thirst, timeOfDay;
    };
    Clock read() {
        const FirstPersonPlayer& player = *controller().fps;
        return {player.hungerPoints, player.thirstPoints,
                engine.findOfType<SunByMe>()->currentTimeOfDay};
    }
};

TEST_F(GamePlayPause, PlayStandsStillBehindThePauseDialogAndRunsOnAfterResume) {
    engine.app().overrideNetwork(true);
    load();
    tap("SkipButton");
    tap("PauseButton");
    const Clock paused = read();
    // Past the cover and the video the opening showed (from 0.8 s on).
    seconds(1 + HouseVideoNetwork::kCardSeconds);
    Clock now = read();
    EXPECT_FLOAT_EQ(now.hunger, paused.hunger);
    EXPECT_FLOAT_EQ(now.thirst, paused.thirst);
    EXPECT_FLOAT_EQ(now.timeOfDay, paused.timeOfDay);
    // The cover goes on time while play is frozen, so the dialog's own controls are reachable.
    EXPECT_FALSE(named("Loading").activeSelf());

    tap("ResumeButton");
    EXPECT_FALSE(named("PasueDlg").activeSelf());
    seconds(5);
    now = read();
    EXPECT_GT(now.hunger, paused.hunger);
    EXPECT_GT(now.thirst, paused.thirst);
    EXPECT_NE(now.timeOfDay, paused.timeOfDay);
}

TEST_F(GamePlayPause, ARewardedVideoPlaysAndItsRewardArrivesWhilePaused) {
    engine.app().overrideNetwork(true);
    load();
    tap("SkipButton");
    controller().fps->changeHunger(60);
    tap("PauseButton");
    // Past the cover and the video the opening itself showed, both in real seconds.
    seconds(1 + HouseVideoNetwork::kCardSeconds);
    ASSERT_TRUE(AdGlue::Instance(engine).RewardedVideoReady());
    tap("HungerReward");
    EXPECT_FLOAT_EQ(controller().fps->hungerPoints, 0);
    EXPECT_TRUE(AdGlue::Instance(engine).videoNetwork().isShowing());
    seconds(HouseVideoNetwork::kCardSeconds + 0.1);
    EXPECT_FALSE(AdGlue::Instance(engine).videoNetwork().isShowing()) << "the card ends paused";
    EXPECT_TRUE(named("PasueDlg").activeSelf());
}

TEST_F(GamePlayPause, ALockedVideoRewardStillTakesTheTapAndSaysWhy) {
    struct Case {
        bool online;
        const char* notice;
    };
    // Online only after the scene came up, the video network was never brought up.
    for (const Case& c : {Case{false, "Internet is Not Available at this moment"},
                          Case{true, "Video Not Available"}}) {
        SCOPED_TRACE(c.notice);
        engine.app().overrideNetwork(false);
        load();
        engine.app().overrideNetwork(c.online);
        tap("SkipButton");
        tap("PauseButton");
        seconds(2.5);  // the cover goes
        ASSERT_FALSE(AdGlue::Instance(engine).RewardedVideoReady());
        EXPECT_EQ(named("ThirstReward").get<ButtonLook>()->state(), ButtonLook::State::Spent);
        const float thirst = controller().fps->thirstPoints;
        tap("ThirstReward");
        EXPECT_TRUE(named("Notice7").activeSelf());
        EXPECT_EQ(textOf("NotifcationText"), c.notice);
        EXPECT_FLOAT_EQ(controller().fps->thirstPoints, thirst) << "no reward without a video";
    }
}

// On a phone screen of three pixels a point the pause's cover picture is drawn as finely as the
// screen shows it, not stretched from its small registered size.
TEST_F(GamePlayPause, TheCoverPictureIsDrawnAtTheScreensPixelSize) {
    load();
    engine::fitCanvasesToScreen(engine, engine::kDesignScreen, 3);
    tap("SkipButton");
    tap("PauseButton");
    frames(1);
    const auto& cover = named("Loading").get<engine::Image>()->sprite();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->name.rfind("Loading/", 0), 0u) << cover->name;
    EXPECT_GE(cover->width, 1900) << "844 points at 3 pixels each, within the finest drawn";
}

// A headless run draws nothing, so it keeps the small picture instead of drawing a sharp one
// (which took the autoplay a fifth of its time).
TEST_F(GamePlayPause, NothingDrawnKeepsTheSmallCoverPicture) {
    load();
    engine::fitCanvasesToScreen(engine, engine::kDesignScreen, 3);
    engine::EventSystem::find(engine)->setScreenDrawn(false);
    tap("SkipButton");
    tap("PauseButton");
    frames(3);
    const auto& cover = named("Loading").get<engine::Image>()->sprite();
    ASSERT_NE(cover, nullptr);
    EXPECT_LT(cover->width, 1900) << cover->name;
}

TEST_F(GamePlayPause, NoticesAndTheRatingDialogCloseOnTimeWhilePaused) {
    load();
    tap("SkipButton");
    tap("PauseButton");
    seconds(2.5);
    // As a rawhide reward into a full inventory tells it.
    controller().InventoryFullDialoug();
    EXPECT_TRUE(named("Notification").activeSelf());
    seconds(2.1);
    EXPECT_FALSE(named("Notification").activeSelf());

    tap("RateButton");
    tap("RateNow");
    seconds(0.3);
    EXPECT_FALSE(named("RateUsDialoug").activeSelf());
    EXPECT_TRUE(named("PasueDlg").activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0);
}

}  // namespace
