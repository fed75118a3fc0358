/*
 * Checks what a knife or bow hit does to an animal and what a kill leaves behind: dropped items,
 * the kill counter, tool wear and the tool gauges. Saved keys are written first, load() builds the
 * scene from them, then hold() chooses the active tools and spawn() adds an animal for takeHit().
 * The order matters because the wear counters are expected to go on from the saved counts.
 */
#include "tests/game/gameplay/ControllerScene.h"

namespace {

struct KillsTest : ControllerScene {
    AnimalDamage& spawn(const std::string& kind) {
        return engine.activeScene().createObject(kind).add<AnimalDamage>();
    }
    void hold(bool knife, bool bow) {
        named("Knife").setActive(knife);
        named("Bow").setActive(bow);
    }
};

enum Hand { Bare, Knife, Bow, Both };

// counted, meat and rawhide are totals after one kill, while knifeAttacks and bowAttacks are added
// to the saved counts of 1 and 2. A knife row thus expects 1 + 1 = 2 knife uses and still 2 for
// the bow.
struct KillCase {
    const char* animal;
    int mission;
    Hand hand;
    int counted;
    int meat, rawhide;
    int knifeAttacks, bowAttacks;
};

// A knifed Rabbit counts at mission 13 but not at 14, yet drops meat both times. With both tools
// held, the knife takes the wear.
constexpr KillCase kKillCases[] = {
    {"Rabbit", 13, Knife, 1, 1, 0, 1, 0},  {"Rabbit", 15, Bow, 1, 1, 0, 0, 1},
    {"Rabbit", 14, Knife, 0, 1, 0, 1, 0},  {"CROCODILE", 16, Knife, 1, 1, 1, 1, 0},
    {"CROCODILE", 17, Bow, 0, 1, 1, 0, 1}, {"Stag", 17, Bow, 1, 1, 1, 0, 1},
    {"Stag", 19, Both, 1, 1, 1, 1, 0},     {"Stag", 16, Knife, 0, 1, 1, 1, 0},
    {"Bear", 19, Bow, 0, 1, 1, 0, 1},      {"Wolf", 24, Knife, 1, 1, 1, 1, 0},
    {"Wolf", 19, Knife, 0, 1, 1, 1, 0},    {"Goat", 24, Knife, 0, 0, 0, 1, 0},
};

TEST_F(KillsTest, KillsCountDropAndWearByMissionAndAnimal) {
    for (const KillCase& c : kKillCases) {
        SCOPED_TRACE(std::string(c.animal) + " at mission " + std::to_string(c.mission));
        prefs().deleteAll();
        saved_keys::write(prefs(), saved_keys::Mission, c.mission);
        saved_keys::write(prefs(), saved_keys::KnifeCount, 1);
        saved_keys::write(prefs(), saved_keys::BowCount, 2);
        load();
        hold(c.hand == Knife || c.hand == Both, c.hand == Bow || c.hand == Both);
        AnimalDamage& animal = spawn(c.animal);
        animal.takeHit(animal.hitPoints + 1);
        ASSERT_TRUE(animal.dead());
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::AllCounter), c.counted);
        EXPECT_EQ(count("Meat"), c.meat);
        EXPECT_EQ(count("Rawhide"), c.rawhide);
        EXPECT_EQ(AnimalDamage::knifeAttacks, 1 + c.knifeAttacks);
        EXPECT_EQ(AnimalDamage::bowAttacks, 2 + c.bowAttacks);
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::KnifeCount), 1 + c.knifeAttacks);
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::BowCount), 2 + c.bowAttacks);
        EXPECT_FLOAT_EQ(gauge(1).fillAmount(), c.knifeAttacks ? 0.15f : 0.5f);
        EXPECT_FLOAT_EQ(gauge(2).fillAmount(), c.bowAttacks ? 0.2f : 0.5f);
    }
}

TEST_F(KillsTest, OnlyTheHuntingToolsHurt) {
    load();
    hold(false, false);
    AnimalDamage& rabbit = spawn("Rabbit");
    const float full = rabbit.hitPoints;
    rabbit.takeHit(full + 1);
    EXPECT_FLOAT_EQ(rabbit.hitPoints, full);
    hold(false, true);
    rabbit.takeHit(1);
    EXPECT_FLOAT_EQ(rabbit.hitPoints, full - 1);
    EXPECT_EQ(count("Meat"), 0);
}

TEST_F(KillsTest, TheThirdKnifeKillBreaksTheKnife) {
    // Two uses are saved, so this kill is the third: the flag and the saved ownership are
    // withdrawn, and the counter returns to 0 instead of staying at 3.
    saved_keys::write(prefs(), saved_keys::Mission, 15);
    saved_keys::write(prefs(), saved_keys::KnifeHave, "Yes");
    saved_keys::write(prefs(), saved_keys::KnifeCount, 2);
    load();
    hold(true, false);
    AnimalDamage& rabbit = spawn("Rabbit");
    rabbit.takeHit(rabbit.hitPoints + 1);
    frames(1);
    EXPECT_FALSE(controller().knifflag);
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::KnifeHave), "No");
    EXPECT_EQ(AnimalDamage::knifeAttacks, 0);
}

}  // namespace
