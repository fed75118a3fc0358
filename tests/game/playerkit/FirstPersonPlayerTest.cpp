/*
 * Follows the player's hit points, hunger and thirst from the saved keys into the kit, through
 * changes and frames, and back to the keys. Points and saved values run opposite ways for hunger
 * and thirst: the kit counts up from 0 to 100 as things get worse, while the store holds 100 minus
 * the points. Stored values are taken over at creation, so they must be written before load(), and
 * a frame must run before changes are read back. Death is handed over through a class-wide
 * callback.
 */
#include <cmath>
#include <limits>

#include "game/core/SavedKeys.h"
#include "tests/game/playerkit/KitScene.h"

namespace {

using VitalsTest = KitScene;

float saved(engine::Engine& e, const saved_keys::FloatKey& key) {
    return saved_keys::read(e.prefs(), key);
}

}  // namespace

TEST_F(VitalsTest, ChangesAreCappedAndIgnoredOnceHitPointsAreBelowOne) {
    load();
    struct Case {
        const char* what;
        float hit, hunger, thirst;
        // A plain function pointer is enough since the lambdas in the table capture nothing.
        void (*change)(FirstPersonPlayer&);
        float wantHit, wantHunger, wantThirst;
    };
    // Negative amounts feed or water: 30 - 5 gives 25, 1 - 5 stops at 0 and 95 + 20 stops at 100.
    // At 0.5 hit points the player still has some left, yet no change takes effect.
    const Case cases[] = {
        {"feeding", 100, 30, 0, [](FirstPersonPlayer& v) { v.changeHunger(-5); }, 100, 25, 0},
        {"feeding below 0", 100, 1, 0, [](FirstPersonPlayer& v) { v.changeHunger(-5); }, 100, 0, 0},
        {"hunger past the top", 100, 95, 0, [](FirstPersonPlayer& v) { v.changeHunger(20); }, 100,
         100, 0},
        {"watering below 0", 100, 0, 10, [](FirstPersonPlayer& v) { v.changeThirst(-20); }, 100, 0,
         0},
        {"thirst past the top", 100, 0, 90, [](FirstPersonPlayer& v) { v.changeThirst(30); }, 100,
         0, 100},
        {"healing", 60, 0, 0, [](FirstPersonPlayer& v) { v.heal(5); }, 65, 0, 0},
        {"healing past the top", 90, 0, 0, [](FirstPersonPlayer& v) { v.heal(50); }, 100, 0, 0},
        {"feeding the dying", 0.5f, 40, 0, [](FirstPersonPlayer& v) { v.changeHunger(-5); }, 0.5f,
         40, 0},
        {"watering the dying", 0.5f, 0, 40, [](FirstPersonPlayer& v) { v.changeThirst(-5); }, 0.5f,
         0, 40},
        {"healing the dying", 0.5f, 0, 0, [](FirstPersonPlayer& v) { v.heal(50); }, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One player serves all the cases, so all three values are set each time. No frame runs in
        // between, which keeps growth over time out of the exact comparisons.
        FirstPersonPlayer& v = vitals();
        v.hitPoints = c.hit;
        v.hungerPoints = c.hunger;
        v.thirstPoints = c.thirst;
        c.change(v);
        EXPECT_FLOAT_EQ(v.hitPoints, c.wantHit);
        EXPECT_FLOAT_EQ(v.hungerPoints, c.wantHunger);
        EXPECT_FLOAT_EQ(v.thirstPoints, c.wantThirst);
    }
}

TEST_F(VitalsTest, SavedVitalsAreTakenOverWhenThePlayerIsCreated) {
    struct Case {
        const char* what;
        bool store;
        float health, hunger, thirst;
        float wantHit, wantHunger, wantThirst;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A saved hunger of 70 becomes 100 - 70 = 30 points. Out of range, 250 is held at 100 and
    // gives 0 points, while -30 is held at 0 and gives 100. A health of 0 falls back to the full
    // 100, so a player never starts out dead.
    const Case cases[] = {
        {"an empty store keeps the kit's start", false, 0, 0, 0, 100, 0, 0},
        {"saved values", true, 60, 70, 25, 60, 30, 75},
        {"fully fed and watered", true, 100, 100, 100, 100, 0, 0},
        // Stored as 100 minus the points: 0 is starving, not absent.
        {"starving and parched", true, 40, 0, 0, 40, 100, 100},
        {"a health of 0 is no value", true, 0, 50, 50, 100, 50, 50},
        {"out of range is held in range", true, 500, 250, -30, 100, 0, 100},
        {"not a number is ignored", true, nan, nan, nan, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys from the previous case, or written by its player, would otherwise leak into the
        // empty-store case.
        engine.prefs().deleteAll();
        if (c.store) {
            saved_keys::write(engine.prefs(), saved_keys::Health, c.health);
            saved_keys::write(engine.prefs(), saved_keys::Hunger, c.hunger);
            saved_keys::write(engine.prefs(), saved_keys::Thirst, c.thirst);
        }
        load();
        EXPECT_FLOAT_EQ(vitals().hitPoints, c.wantHit);
        EXPECT_FLOAT_EQ(vitals().hungerPoints, c.wantHunger);
        EXPECT_FLOAT_EQ(vitals().thirstPoints, c.wantThirst);
    }
}

TEST_F(VitalsTest, ChangesAreWrittenBackAsTheDisplayShowsThem) {
    load();
    // With growth stopped, the frame that writes the values back cannot shift them, so exact
    // results can be expected: 100 - 20 = 80 and 100 - 45 = 55.
    vitals().hungerPerSecond = 0;
    vitals().thirstPerSecond = 0;
    vitals().hitPoints = 70;
    vitals().hungerPoints = 20;
    vitals().thirstPoints = 45;
    frames(1);
    EXPECT_FLOAT_EQ(saved(engine, saved_keys::Health), 70);
    EXPECT_FLOAT_EQ(saved(engine, saved_keys::Hunger), 80);
    EXPECT_FLOAT_EQ(saved(engine, saved_keys::Thirst), 55);

    // Health above 100 is stored as 100.
    vitals().maxHitPoints = 150;
    vitals().hitPoints = 150;
    frames(1);
    EXPECT_FLOAT_EQ(saved(engine, saved_keys::Health), 100);
}

TEST_F(VitalsTest, HungerAndThirstGrowAndAtTheirTopCostHitPoints) {
    load();
    vitals().hungerPerSecond = 2;
    vitals().thirstPerSecond = 1;
    // Ten seconds at 2 and 1 per second give 20 and 10 points, and hunger is saved as 100 - 20 =
    // 80. The tolerance covers growth being added up frame by frame.
    seconds(10);
    EXPECT_NEAR(vitals().hungerPoints, 20, 0.1);
    EXPECT_NEAR(vitals().thirstPoints, 10, 0.1);
    EXPECT_FLOAT_EQ(vitals().hitPoints, 100);
    EXPECT_NEAR(saved(engine, saved_keys::Hunger), 80, 0.1);

    // Two seconds at 5 per second cost 10 of the 100 hit points. Thirst is only near 12 by then,
    // so hunger alone does the damage.
    vitals().hungerPoints = 100;
    vitals().starvingDamage = 5;
    seconds(2);
    EXPECT_NEAR(vitals().hitPoints, 90, 0.2);
    EXPECT_FLOAT_EQ(vitals().hungerPoints, 100);
}

TEST_F(VitalsTest, DeathWritesFullVitalsCriesInTheChosenVoiceAndHandsOverOnce) {
    int handOvers = 0;
    // The callback refers to a local counter, so it must not be called after this test has ended.
    FirstPersonPlayer::onDeath = [&] {
        ++handOvers;
        // The keys are written before the hand-over reloads the scene.
        EXPECT_FLOAT_EQ(saved(engine, saved_keys::Health), 100);
        EXPECT_FLOAT_EQ(saved(engine, saved_keys::Hunger), 100);
        EXPECT_FLOAT_EQ(saved(engine, saved_keys::Thirst), 100);
    };
    FirstPersonPlayer::useFemaleVoice = [] { return true; };
    load();
    // Hunger and thirst of 60 would be saved as 40, so the 100s seen in the callback can only come
    // from death resetting the keys.
    vitals().hungerPoints = 60;
    vitals().thirstPoints = 60;
    // Only the woman's voice has a cry, so a cry heard is hers.
    vitals().maleVoice = {};
    frames(1);
    const engine::AudioSource& voice = *player().get<engine::AudioSource>();
    ASSERT_EQ(voice.oneShotCount(), 0u);

    // The first blow leaves 40 hit points and the second takes more than that. No frame runs
    // between the blow and the checks, so death is handled inside takeDamage.
    vitals().takeDamage(60);
    EXPECT_EQ(handOvers, 0);
    vitals().takeDamage(60);
    EXPECT_TRUE(vitals().dead());
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(voice.oneShotCount(), 1u);

    // Nothing more happens to a dead player: no second hand-over, no write-back, no growth.
    vitals().takeDamage(10);
    vitals().heal(50);
    seconds(1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FLOAT_EQ(vitals().hitPoints, 0);
    EXPECT_FLOAT_EQ(saved(engine, saved_keys::Hunger), 100);
}

TEST_F(VitalsTest, HitPointsSetToZeroFromOutsideAlsoKill) {
    int handOvers = 0;
    FirstPersonPlayer::onDeath = [&] { ++handOvers; };
    load();
    vitals().hitPoints = 0;
    // Writing the field bypasses takeDamage, so the death is noticed during a frame; the second
    // frame shows that it is not handed over again.
    frames(2);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FLOAT_EQ(saved(engine, saved_keys::Health), 100);
}

TEST_F(VitalsTest, DeathNamesWhatTookTheLastHitPoints) {
    struct Case {
        const char* what;
        float hunger, thirst;
        void (*hurt)(FirstPersonPlayer&);
        const char* wantCause;
    };
    const auto none = [](FirstPersonPlayer&) {};
    const Case cases[] = {
        {"starving", 100, 0, none, "Hunger"},
        {"parched", 0, 100, none, "Thirst"},
        {"starving and parched", 100, 100, none, "HungerThirst"},
        {"bitten", 0, 0, [](FirstPersonPlayer& v) { v.takeDamage(5, "Wolf"); }, "Wolf"},
        {"set from outside", 0, 0, [](FirstPersonPlayer& v) { v.hitPoints = 0; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading again gives each case a living player, so the reference to the vitals is taken
        // afterwards.
        load();
        FirstPersonPlayer& v = vitals();
        // So little is left that half a second of hunger or thirst is enough to kill.
        v.hitPoints = 0.01f;
        v.hungerPoints = c.hunger;
        v.thirstPoints = c.thirst;
        c.hurt(v);
        seconds(0.5);
        ASSERT_TRUE(v.dead());
        EXPECT_EQ(v.causeOfDeath(), c.wantCause);
    }
}
