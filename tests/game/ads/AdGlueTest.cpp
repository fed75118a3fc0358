/*
 * Runs the ad glue through whole scenes and frames, with settings supplied as text, and checks
 * when a rewarded video may play, what the house card shows and when the reward event fires.
 * Control goes from the settings text to AdGlue::Instance, then through initialize on the video
 * network to ShowVideo, whose card lives in the scene until enough frames have passed or its close
 * button is clicked. The first network has to be initialised by the caller, so most tests do that
 * before asking for a video. Class values are shared between engines and are therefore reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/services/ads/AdGlue.h"
#include "game/services/ads/HouseVideoNetwork.h"

namespace {

constexpr double kFrame = 0.1;

// Two scenes that each carry a glue object, as the menu and the gameplay scene do, over a canvas
// of their own; the ad settings are the test's text.
struct AdGlueTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override {
        engine::resetClassValues();
        engine.log().setEcho(false);
        registerAdSettings(engine);
        for (const char* name : {"Menu", "Play"}) {
            engine.registerScene(name, [](engine::Scene& scene) {
                engine::createCanvas(scene, "Canvas", {800, 600});
                scene.createObject("Ads").add<AdGlue>();
            });
        }
    }
    void TearDown() override { engine::resetClassValues(); }

    // The settings text is added before the scene loads, so it is there when the scene's glue
    // first needs it. The single frame lets that glue start before the caller gets it.
    AdGlue& start(const std::string& settings) {
        engine.resources().addText(std::string(AdSettings::kPath), settings);
        engine.loadScene("Menu");
        engine.frame(kFrame);
        return AdGlue::Instance(engine);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Looks the card up afresh at each call and gives null when none is up, so tests use it both
    // to reach the card and to prove that it has gone.
    engine::Object* card() { return engine.findByName(HouseVideoNetwork::kCardObjectName); }
    std::size_t glues() { return engine.findAllOfType<AdGlue>(true).size(); }
};

// Each identifier has a different value, so two swapped settings would show. No secondNetwork is
// named, which leaves it at none, and the house network is then the sole source of videos.
constexpr const char* kHouse =
    "videoNetwork = house\ngameId = game-7\nbannerId = b\n"
    "interstitialId = i\nsecondNetworkId = s\n";

}  // namespace

TEST_F(AdGlueTest, FirstGlueIsKeptAcrossSceneChangesAndLaterOnesRemoveThemselves) {
    // Held as a Ref rather than a plain reference, because the later check needs to ask whether
    // the object still exists after its scene has been replaced.
    const engine::Ref<AdGlue> first = start(kHouse);
    EXPECT_EQ(first->bannerId(), "b");
    EXPECT_EQ(first->interstitialId(), "i");
    EXPECT_EQ(first->secondNetworkId(), "s");
    EXPECT_EQ(first->gameId(), "game-7");
    first->videoNetwork().initialize(first->gameId());

    // Each load builds another Ads object with a glue of its own. Going back to Menu also covers
    // the scene that made the first glue.
    for (const char* scene : {"Play", "Menu"}) {
        SCOPED_TRACE(scene);
        engine.loadScene(scene);
        // The newly made glue needs frames to run and remove itself before the glues are counted.
        frames(2);
        ASSERT_TRUE(first) << "the first glue outlives the scene it was made in";
        EXPECT_EQ(&first->object().scene(), &engine.persistentScene());
        EXPECT_EQ(glues(), 1u);
        EXPECT_EQ(&AdGlue::Instance(engine), first.get());
        EXPECT_TRUE(first->videoNetwork().isInitialized()) << "the network state lives on";
    }
}

TEST_F(AdGlueTest, ShowVideoShowsNothingWhileAVideoIsOnTheScreen) {
    // Both networks have a card to give, so only the check for a video on the screen holds the
    // second request back.
    AdGlue& glue = start("videoNetwork = house\nsecondNetwork = house\n");
    glue.videoNetwork().initialize(glue.gameId());
    glue.ShowVideo();
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(glue.videoNetwork().isShowing());
    glue.ShowVideo();
    frames(1);
    // Counted by walking the scene, since a lookup by name would give one card and hide a second.
    // The comparison adds 1 for a match and 0 otherwise.
    std::size_t cards = 0;
    engine.activeScene().visit([&](engine::Object& o) {
        cards += o.name() == HouseVideoNetwork::kCardObjectName;
        return false;
    });
    EXPECT_EQ(cards, 1u);
    EXPECT_FALSE(glue.secondNetwork().isShowing());
}

TEST_F(AdGlueTest, HouseCardCoversTheScreenAndEndsInRealTimeWhilePlayIsFrozen) {
    AdGlue& glue = start(kHouse);
    int rewards = 0;
    glue.onReward().subscribe([&] { ++rewards; });
    glue.videoNetwork().initialize(glue.gameId());
    // With the time scale at 0 scaled time stands still, so a card that counted scaled time would
    // stay up for good.
    engine.time().setTimeScale(0);

    glue.ShowVideo();
    engine::Object* shown = card();
    ASSERT_NE(shown, nullptr);
    const auto* canvas = shown->get<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The card has a canvas of its own, and the higher sort order puts it over the scene's canvas.
    EXPECT_GT(canvas->sortOrder(), engine.findByName("Canvas")->get<engine::Canvas>()->sortOrder());
    EXPECT_EQ(canvas->screenSize(), (engine::Vec2{800, 600}));
    EXPECT_NE(shown->getInChildren<engine::Image>(), nullptr);
    EXPECT_NE(shown->getInChildren<engine::Text>(), nullptr);
    EXPECT_FALSE(glue.RewardedVideoReady()) << "one card at a time";

    // The cast drops any fraction, so the checks keep two frames of distance on either side: the
    // card must be up after cardFrames - 2 frames and gone after cardFrames + 2.
    const int cardFrames = static_cast<int>(HouseVideoNetwork::kCardSeconds / kFrame);
    frames(cardFrames - 2);
    EXPECT_NE(card(), nullptr);
    EXPECT_EQ(rewards, 0);
    frames(4);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rewards, 1) << "the reward event follows the end of the video";
    EXPECT_TRUE(glue.RewardedVideoReady());
    EXPECT_EQ(engine.time().timeScale(), 0) << "the card leaves the time scale alone";
    // Further frames after the end show that the reward is given once and not again on each frame.
    frames(3);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdGlueTest, ReadyQueryFollowsBothNetworks) {
    struct Case {
        const char* settings;
        bool initialiseVideo;
        bool ready;
    };
    // The columns are the settings, whether the test initialises the first network, and the
    // expected readiness. The second and third rows differ in the initialisation alone.
    const Case cases[] = {
        {"videoNetwork = none\nsecondNetwork = none\n", true, false},
        {"videoNetwork = house\n", false, false},
        {"videoNetwork = house\n", true, true},
        {"videoNetwork = cloudy\n", true, false},  // unknown: none
        // The glue brings the second network up itself.
        {"videoNetwork = none\nsecondNetwork = house\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Each case has its own engine, so the class values left by the previous case must go
        // first. No scene is loaded here: Instance supplies a glue without one.
        engine::resetClassValues();
        engine::Engine fresh;
        fresh.log().setEcho(false);
        registerAdSettings(fresh);
        fresh.resources().addText(std::string(AdSettings::kPath), c.settings);
        AdGlue& glue = AdGlue::Instance(fresh);
        if (c.initialiseVideo)
            glue.videoNetwork().initialize(glue.gameId());
        EXPECT_EQ(glue.RewardedVideoReady(), c.ready);
        EXPECT_EQ(glue.videoNetwork().isReady() || glue.secondNetwork().isReady(), c.ready);
        // A ready rewarded video is one that plays.
        glue.ShowVideo();
        // In the last case the first network is none, so the card can come just from the second
        // one, which shows that ShowVideo falls back to it.
        EXPECT_EQ(fresh.findByName(HouseVideoNetwork::kCardObjectName) != nullptr, c.ready);
    }
}

TEST_F(AdGlueTest, NoNetworkAnswersFalseButCanBeInitialised) {
    AdGlue& glue = start("videoNetwork = none\n");
    VideoNetwork& video = glue.videoNetwork();
    EXPECT_FALSE(video.isInitialized());
    video.initialize(glue.gameId());
    EXPECT_TRUE(video.isInitialized());
    EXPECT_FALSE(video.isReady());
    // Asked both directly and through the glue, a network that is initialised but not ready must
    // put up no card.
    video.show();
    glue.ShowVideo();
    frames(1);
    EXPECT_EQ(card(), nullptr);
}

TEST_F(AdGlueTest, MissingSettingsFileMeansNoAds) {
    // The settings type is registered but no text was added, so the defaults apply and the error
    // names the absent file.
    engine.loadScene("Menu");
    frames(1);
    AdGlue& glue = AdGlue::Instance(engine);
    glue.videoNetwork().initialize(glue.gameId());
    EXPECT_FALSE(glue.RewardedVideoReady());
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Error, "no ad settings file"));
}

TEST_F(AdGlueTest, UnregisteredSettingsAssetMeansNoAds) {
    // This engine skips registerAdSettings, so loading the settings fails altogether. The glue
    // must still hand out usable networks, and the message differs from that for an absent file.
    engine::Engine bare;
    bare.log().setEcho(false);
    AdGlue& glue = AdGlue::Instance(bare);
    glue.videoNetwork().initialize(glue.gameId());
    EXPECT_FALSE(glue.RewardedVideoReady());
    EXPECT_TRUE(bare.log().contains(engine::LogLevel::Error, "ad settings unavailable"));
}

// The stand-in for a video counts down where the player sees it; when it ends it says what the
// video earned and offers its close, which takes it down at once.
TEST_F(AdGlueTest, HouseCardCountsDownThenTellsTheRewardAndCloses) {
    AdGlue& glue = start(kHouse);
    int rewards = 0;
    glue.onReward().subscribe([&] { ++rewards; });
    glue.videoNetwork().initialize(glue.gameId());
    glue.ShowVideo("Thirst quenched");
    engine::Object* shown = card();
    ASSERT_NE(shown, nullptr);
    frames(1);
    const auto textOf = [&](const char* path) {
        engine::Object* label = shown->find(path);
        return label ? label->get<engine::Text>()->text() : std::string("(none)");
    };
    // After one frame of 0.1 s about 2.9 s of the countdown remain, shown rounded up as 3. Eleven
    // frames later about 1.8 s remain, shown as 2.
    EXPECT_EQ(textOf("Countdown/Seconds"), "3");
    EXPECT_FALSE(shown->find("Closing")->activeSelf()) << "no close while it counts down";
    frames(11);
    EXPECT_EQ(textOf("Countdown/Seconds"), "2");
    // That makes 32 frames, about 3.2 s, which is past the countdown but before the card would
    // leave by itself.
    frames(20);
    EXPECT_FALSE(shown->find("Countdown")->activeSelf());
    ASSERT_TRUE(shown->find("Closing")->activeSelf());
    EXPECT_EQ(textOf("Closing/Earned"), "Reward earned: Thirst quenched");
    EXPECT_TRUE(glue.videoNetwork().isShowing());

    // The click ends the card early, yet the reward must still arrive exactly once. The shown
    // pointer is not used after this, as the card it points to is gone; the second video is
    // reached through card() instead.
    shown->find("Closing/CloseButton")->get<engine::Button>()->click();
    frames(2);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rewards, 1);
    // A video that earns nothing thanks the player instead.
    glue.ShowVideo();
    frames(31);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->find("Closing/Earned")->get<engine::Text>()->text(), "Thanks for watching!");
}
