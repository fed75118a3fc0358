// Each of the player's options, stored as the options page stores it, takes effect in the real
// gameplay scene at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GroupAlpha.h"
#include "game/core/PlayerOptions.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/PlayerMovement.h"
#include "game/services/sound/SoundManager.h"
#include "tests/content/GamePlayFixture.h"

namespace {

namespace opt = player_options;

// Drives the real scene for the option tests: startPlay() must come first, as the other helpers
// look up objects of the loaded scene.
struct PlayerOptionsEffects : GamePlayFixture {
    void startPlay() {
        load();
        tap("SkipButton");
    }
    engine::Rect rectOf(std::string_view name) {
        // The rectangle is dereferenced unchecked, so the name must belong to an object that has
        // one.
        return *named(name).get<engine::RectTransform>()->screenRect();
    }
    float screenMiddle() {
        return engine::EventSystem::find(engine)->canvasesBottomFirst()[0]->screenSize().x / 2;
    }
    // Whether a finger coming down at `at` and moving up walks the player.
    bool walksFrom(engine::Vec2 at) {
        // The finger goes down, rises 30 units and is held while the speed is read, with frames
        // between so that each step is processed. It is lifted before returning, so that a later
        // call starts with no finger down.
        auto& input = engine::EventSystem::find(engine)->input();
        input.pointerDown(0, engine::PointerButton::Primary, at);
        frames(1);
        input.pointerMove(0, at + engine::Vec2{0, 30});
        frames(2);
        const bool walking = engine.findByTag("Player")->get<PlayerMovement>()->speed() > 0;
        input.pointerUp(0, engine::PointerButton::Primary, at + engine::Vec2{0, 30});
        frames(2);
        return walking;
    }
};

TEST_F(PlayerOptionsEffects, EachOptionActsAtOnceInPlay) {
    startPlay();
    struct Row {
        const char* what;
        opt::Option option;
        int value;
        std::function<void()> check;
    };
    // Options are not reset between rows, so each check runs with all earlier ones still in force.
    // The left hand row, for example, tests the layout with controls already at 150.
    const std::vector<Row> rows = {
        {"text size", opt::TextSize, 200,
         [&] {
             for (const engine::Canvas* canvas :
                  engine::EventSystem::find(engine)->canvasesBottomFirst())
                 EXPECT_FLOAT_EQ(canvas->textScale(), 2) << canvas->object().name();
         }},
        {"high contrast", opt::HighContrast, 1,
         [&] { EXPECT_TRUE(engine::EventSystem::find(engine)->highContrast()); }},
        {"control opacity", opt::ControlOpacity, 40,
         [&] {
             for (const char* control :
                  {"Button-Fire", "ToolButtons", "MoveStick", "Button-InevDlg"})
                 EXPECT_FLOAT_EQ(named(control).get<engine::GroupAlpha>()->alpha(), 0.4f)
                     << control;
         }},
        {"control size", opt::ControlSize, 150,
         [&] {
             // Grown whole; the controls above rise or step aside, clear of it.
             const engine::Rect fire = rectOf("Button-Fire");
             // 132 is one and a half times 88.
             EXPECT_NEAR(fire.size.x, 132, 0.5f);
             for (const char* control : {"ToolButtons", "Button-InevDlg", "AutoButton"}) {
                 const engine::Rect r = rectOf(control);
                 // Two rectangles are clear of each other if one lies wholly to the left, right,
                 // above or below; touching edges are allowed.
                 EXPECT_TRUE(r.min.x >= fire.max().x || r.max().x <= fire.min.x ||
                             r.min.y >= fire.max().y || r.max().y <= fire.min.y)
                     << control;
             }
         }},
        {"left hand", opt::LeftHanded, 1,
         [&] {
             // The bar's arrow, drawn pointing left, points out to the left edge the bar now
             // stands at, as it pointed out to the right.
             EXPECT_GT(
                 named("BarArrow").child(0)->get<engine::RectTransform>()->screenFrame()->scale.x,
                 0);
             EXPECT_LT(rectOf("Button-Fire").center().x, screenMiddle());
             EXPECT_LT(rectOf("ToolButtons").center().x, screenMiddle());
             EXPECT_GT(rectOf("MoveStick").center().x, screenMiddle());
             // Tries the stick at its new place, since drawing it there doesn't prove that touches
             // are taken there.
             EXPECT_TRUE(walksFrom(rectOf("MoveStick").center()));
         }},
        {"effects volume", opt::EffectsVolume, 20,
         [&] {
             SoundManager::Instance->ButtonSound();
             // The fallback of -1 makes a missing one-shot fail the comparison, where reading it
             // directly would not be valid.
             EXPECT_FLOAT_EQ(SoundManager::Instance->audio_source->oneShotVolume().value_or(-1),
                             0.2f);
         }},
        {"reduced motion", opt::ReducedMotion, 1,
         [&] {
             controller().fps->takeDamage(5);
             frames(1);
             EXPECT_FALSE(named("HurtFlash").activeInHierarchy());
             // A low value is marked and held still.
             controller().fps->changeHunger(90);
             frames(1);
             // The size is taken after one frame and again 0.3 seconds later. Being over 1.01
             // shows the mark is there, and being unchanged shows it doesn't pulse.
             const float swell =
                 named("Hunger").child(0)->get<engine::RectTransform>()->localScale().x;
             seconds(0.3);
             EXPECT_GT(swell, 1.01f);
             EXPECT_FLOAT_EQ(named("Hunger").child(0)->get<engine::RectTransform>()->localScale().x,
                             swell);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Only the stored value is written; two frames later the scene must have picked it up
        // without a reload.
        opt::write(prefs(), row.option, row.value);
        frames(2);
        row.check();
    }
}

TEST_F(PlayerOptionsEffects, TheRightHandsLayoutComesBackWhole) {
    startPlay();
    // The bar starts open, its arrow pointing out to the right edge.
    EXPECT_LT(named("BarArrow").child(0)->get<engine::RectTransform>()->screenFrame()->scale.x, 0);
    // Both rectangles are copies taken before the switch, so they keep the right-handed places to
    // compare with.
    const engine::Rect fire = rectOf("Button-Fire"), stick = rectOf("MoveStick");
    opt::write(prefs(), opt::LeftHanded, 1);
    frames(2);
    opt::write(prefs(), opt::LeftHanded, 0);
    frames(2);
    EXPECT_EQ(rectOf("Button-Fire").min, fire.min);
    EXPECT_EQ(rectOf("MoveStick").min, stick.min);
    // One and a half times the middle is three quarters of the way across, on the side where the
    // stick stood for the left hand. A finger there must no longer walk the player, so the touch
    // area has moved back too.
    EXPECT_FALSE(walksFrom({screenMiddle() * 1.5f, 60}));
}

}  // namespace
