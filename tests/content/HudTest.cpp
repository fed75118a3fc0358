// The heads-up display of the real gameplay scene, played by touch: the tool buttons, the fire
// control's picture of the tool in hand, the vitals bars and the movement stick.
#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "game/gameplay/GatheringWear.h"
#include "game/services/playerkit/FirstPersonPlayer.h"
#include "game/services/playerkit/MoveStickView.h"
#include "game/services/playerkit/PlayerInput.h"
#include "game/services/playerkit/PlayerMovement.h"
#include "game/services/playerkit/WeaponBehaviour.h"
#include "game/services/playerkit/WeaponsHolder.h"
#include "tests/content/GamePlayFixture.h"

namespace {

struct Hud : GamePlayFixture {
    // Looked up on each call instead of kept, so it is the holder of the scene that is loaded now.
    WeaponsHolder& holder() { return *engine.findOfType<WeaponsHolder>(); }
    // Gives an empty name when no weapon is current, so a comparison fails with a readable message
    // instead of dereferencing null.
    std::string inHand() {
        const WeaponBehaviour* weapon = holder().current();
        return weapon ? weapon->object().name() : "";
    }
    // Asks about the whole chain of parents: a control that is active itself still counts as not
    // shown when something above it is hidden.
    bool shown(std::string_view name) { return named(name).activeInHierarchy(); }
    // Switching puts one weapon away and takes the other out.
    void switchOver() { seconds(holder().switchSeconds + 0.05); }
    void startPlay() {
        load();
        tap("SkipButton");
    }
};

TEST_F(Hud, ATapOnAToolButtonTakesItInHandAndTheFireControlShowsIt) {
    // What the player owns is stored before the scene loads, so the tray is already right when
    // play starts.
    prefs().setString("AxeHave", "Yes");
    prefs().setString("KnifeHave", "Yes");
    startPlay();
    EXPECT_TRUE(shown("HandsButton"));
    EXPECT_TRUE(shown("AxeButton"));
    EXPECT_TRUE(shown("KnifeButton"));
    // Never made: not offered.
    EXPECT_FALSE(shown("PickAxeButton"));
    EXPECT_FALSE(shown("BowButton"));
    // Owning tools does not put one in hand: play starts with bare hands until a button is tapped.
    EXPECT_EQ(inHand(), "Hands");

    tap("AxeButton");
    // The change takes the holder's switch time, so the hand and the overlays are checked after it
    // has passed.
    switchOver();
    EXPECT_EQ(inHand(), "Axe");
    EXPECT_TRUE(shown("AxeOverlay"));
    EXPECT_FALSE(shown("KnifeOverlay"));
    EXPECT_TRUE(named("AxeButton").child(1)->activeSelf()) << "the axe's button is framed";

    tap("KnifeButton");
    switchOver();
    EXPECT_EQ(inHand(), "Knife");
    EXPECT_TRUE(shown("KnifeOverlay"));
    EXPECT_FALSE(shown("AxeOverlay"));
    EXPECT_FALSE(named("AxeButton").child(1)->activeSelf());
}

TEST_F(Hud, ABrokenToolLeavesTheTrayAndTheHandsComeBack) {
    prefs().setString("AxeHave", "Yes");
    startPlay();
    tap("AxeButton");
    switchOver();
    ASSERT_EQ(inHand(), "Axe");
    // The wear count is static and is set here directly instead of by swinging the axe. The next
    // frame has to notice it and start the switch by itself, since no button is tapped; the second
    // wait lets that switch finish.
    GatheringWear::countaxe = 5;
    frames(1);
    switchOver();
    EXPECT_FALSE(shown("AxeButton"));
    EXPECT_EQ(inHand(), "Hands");
    EXPECT_TRUE(named("Button-Fire").child(6)->activeInHierarchy()) << "the bare hands' picture";
    // The buttons left close up beside the fire control.
    EXPECT_EQ(named("HandsButton").get<engine::RectTransform>()->anchoredPosition().x, 0);
}

TEST_F(Hud, AFreshlyCraftedToolIsInHand) {
    startPlay();
    // The axe's materials: five wood, three stone and two fiber.
    give(45, 5);
    give(43, 3);
    give(38, 2);
    tap("CraftingButton");
    tap("RecipeAxe");
    tap("CraftItemButton");
    // No tool button is tapped after the crafting, so it is the crafting that must bring the axe
    // to hand.
    switchOver();
    EXPECT_EQ(inHand(), "Axe");
    EXPECT_TRUE(shown("AxeButton"));
    // The overlay's first child is the picture that fills, and a new axe must show it whole.
    EXPECT_FLOAT_EQ(named("AxeOverlay").child(0)->get<engine::Image>()->fillAmount(), 1);
}

TEST_F(Hud, TheVitalsBarsFollowTheKitAndPulseWhenLow) {
    startPlay();
    FirstPersonPlayer& vitals = *controller().fps;
    // With both rates at zero the values set below stay put through the frames that follow, so the
    // bars can be compared with exact numbers.
    vitals.hungerPerSecond = vitals.thirstPerSecond = 0;
    // Health is shown as it stands, 80 as a fill of 0.8. Hunger and thirst points count the need,
    // so their bars show what is left of 100: 90 points of hunger give 0.1 and the number 10, 40
    // of thirst give 0.6 and 60.
    vitals.hitPoints = 80;
    vitals.hungerPoints = 90;  // 10% fed
    vitals.thirstPoints = 40;
    frames(1);
    // A row's children are found by position: the sign is 0, the bar holding the fill is 1 and the
    // number is 2. Reordering them in the scene breaks these lookups.
    const auto fillOf = [&](const char* row) {
        return named(row).child(1)->child(0)->get<engine::Image>();
    };
    const auto numberOf = [&](const char* row) {
        return named(row).child(2)->get<engine::Text>()->text();
    };
    EXPECT_NEAR(fillOf("Health")->fillAmount(), 0.8f, 1e-4f);
    EXPECT_NEAR(fillOf("Hunger")->fillAmount(), 0.1f, 1e-4f);
    EXPECT_NEAR(fillOf("Thirst")->fillAmount(), 0.6f, 1e-4f);
    EXPECT_EQ(numberOf("Health"), "80");
    EXPECT_EQ(numberOf("Hunger"), "10");
    EXPECT_EQ(numberOf("Thirst"), "60");

    // Over a second the low bar's fill fades and its sign swells; the others stay still.
    float hungerLeast = 1, thirstLeast = 1, hungerSignLargest = 1;
    // A pulse swings both ways, so one frame could catch it at either end. The extremes over all
    // 60 frames are kept instead.
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        hungerLeast = std::min(hungerLeast, fillOf("Hunger")->color().a);
        thirstLeast = std::min(thirstLeast, fillOf("Thirst")->color().a);
        hungerSignLargest =
            std::max(hungerSignLargest,
                     named("Hunger").child(0)->get<engine::RectTransform>()->localScale().x);
    }
    EXPECT_LT(hungerLeast, 0.6f);
    EXPECT_FLOAT_EQ(thirstLeast, 1);
    EXPECT_GT(hungerSignLargest, 1.1f);
}

TEST_F(Hud, AHitFlashesTheEdgesRedForAMoment) {
    startPlay();
    EXPECT_FALSE(shown("HurtFlash"));
    controller().fps->takeDamage(5);
    frames(1);
    EXPECT_TRUE(shown("HurtFlash"));
    // Nothing is done to clear the flash; it must go by itself within this time.
    seconds(0.6);
    EXPECT_FALSE(shown("HurtFlash"));
}

TEST_F(Hud, TheStickKnobFollowsTheThumbAndThePlayerWalksAtItsTilt) {
    startPlay();
    auto& input = engine::EventSystem::find(engine)->input();
    engine::Object& ring = named("MoveStick");
    engine::Object& knob = named("Knob");
    const float travel = ring.get<MoveStickView>()->travel();
    // Taken before the touch, to check after the release that the ring stands where it began.
    const engine::Vec2 rest = ring.get<engine::RectTransform>()->anchoredPosition();
    // The thumb lands off the ring's centre on purpose. The knob's offset must count from this
    // point: half a push right gives travel / 2 and 0, where counting from the old centre would
    // give 10 and 5 more.
    const engine::Vec2 down =
        ring.get<engine::RectTransform>()->screenRect()->center() + engine::Vec2{10, 5};
    const auto knobOffset = [&] { return knob.get<engine::RectTransform>()->anchoredPosition(); };
    PlayerMovement& movement = *engine.findByTag("Player")->get<PlayerMovement>();

    // The moves and the release below use the same pointer number, 0, so they make up one unbroken
    // drag.
    input.pointerDown(0, engine::PointerButton::Primary, down);
    frames(1);
    // Half a push to the right: the knob sits under the thumb, the player walks at half speed.
    input.pointerMove(0, down + engine::Vec2{travel / 2, 0});
    frames(2);
    EXPECT_NEAR(knobOffset().x, travel / 2, 0.5f);
    EXPECT_NEAR(knobOffset().y, 0, 0.5f);
    EXPECT_NEAR(movement.speed(), movement.walkingSpeed / 2, 0.05f);
    // Past the ring: the knob stops at its edge and the walk at full speed.
    input.pointerMove(0, down + engine::Vec2{0, 3 * travel});
    frames(2);
    // The thumb is three travels up, but the knob's offset is cut to one travel in the same
    // direction, and the speed stops at walkingSpeed rather than three times it.
    EXPECT_NEAR(knobOffset().x, 0, 0.5f);
    EXPECT_NEAR(knobOffset().y, travel, 0.5f);
    EXPECT_NEAR(movement.speed(), movement.walkingSpeed, 0.05f);

    input.pointerUp(0, engine::PointerButton::Primary, down + engine::Vec2{0, 3 * travel});
    frames(2);
    // Letting go must reset everything exactly, so there is no tolerance here: knob centred, ring
    // back at its old x and the player at a standstill two frames later.
    EXPECT_EQ(knobOffset().x, 0);
    EXPECT_EQ(knobOffset().y, 0);
    EXPECT_EQ(ring.get<engine::RectTransform>()->anchoredPosition().x, rest.x);
    EXPECT_EQ(movement.speed(), 0);
}

}  // namespace
