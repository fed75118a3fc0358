/*
 * Checks the work the controller does in its frame update: keeping the panel tabs in step with the
 * open panel, completing missions whose goal is a count, and breaking worn tools. Each test
 * prepares saved keys or live state, advances a set number of frames and reads the result, so what
 * happens at once is kept apart from what needs a frame. The table tests wipe the preferences and
 * reload for every row.
 */
#include "tests/game/gameplay/ControllerScene.h"

namespace {

using FrameLoopTest = ControllerScene;

// Child 0 of a tab is its highlight, and the tab number is the tab's position under the bar.
bool highlighted(engine::Object& tabs, std::size_t tab) {
    return tabs.child(tab)->child(0)->activeSelf();
}

constexpr std::size_t kCraftingTab = 1;
constexpr std::size_t kInventoryTab = 3;

// Opening a panel takes effect in two steps: the call shows it, and the next frame moves the
// highlight, hides the other panel and clears flaghandlebuttons. Closing with CraftPanelDisable()
// needs no frame.
TEST_F(FrameLoopTest, PanelTabsFollowTheOpenedPanel) {
    load();
    inventory().closeInventory();
    controller().CraftPanelActive();
    frames(1);
    EXPECT_TRUE(tabs().activeSelf());
    EXPECT_TRUE(controller().CraftDlg->activeSelf());
    EXPECT_TRUE(highlighted(tabs(), kCraftingTab));
    EXPECT_FALSE(highlighted(tabs(), kInventoryTab));
    EXPECT_FALSE(controller().flaghandlebuttons);

    // Opening the inventory over the crafting panel hides the crafting panel in the next frame.
    controller().ActiveInventoryDlg();
    // Both panels are open for the moment; the frame below hides the crafting panel.
    EXPECT_TRUE(controller().CraftDlg->activeSelf());
    frames(1);
    EXPECT_TRUE(inventory().object().activeSelf());
    EXPECT_FALSE(controller().CraftDlg->activeSelf());
    EXPECT_TRUE(highlighted(tabs(), kInventoryTab));
    EXPECT_FALSE(highlighted(tabs(), kCraftingTab));
    EXPECT_FALSE(controller().flaghandlebuttons);
    EXPECT_EQ(spriteOf(controller().CharacterImage), "Characters/1");

    controller().CraftPanelDisable();
    EXPECT_FALSE(tabs().activeSelf());
    EXPECT_FALSE(controller().CraftDlg->activeSelf());
}

// The flag is a pending request to update the tabs. It must survive a frame with the bar visible
// but no panel open, and one with the crafting panel open but the bar hidden; only both together
// use it up.
TEST_F(FrameLoopTest, TabFlagWaitsForAnOpenPanelAndTheTabBar) {
    load();
    inventory().closeInventory();
    controller().flaghandlebuttons = true;
    tabs().setActive(true);
    frames(2);
    EXPECT_TRUE(controller().flaghandlebuttons);
    tabs().setActive(false);
    controller().CraftDlg->setActive(true);
    frames(1);
    EXPECT_TRUE(controller().flaghandlebuttons);
    EXPECT_FALSE(highlighted(tabs(), kCraftingTab));
}

// Rows sit on both sides of each goal: mission 13 needs 2, 15 needs 5, 16 needs 4, 19 needs 10 and
// 24 needs 6. Mission 17 needs 5 and an owned bow. Missions 14, 20 and 26 do not complete by this
// counter, however high it is.
struct GoalCase {
    int mission;
    int allCounter;
    bool bowOwned;
    bool completes;
};

constexpr GoalCase kGoalCases[] = {
    {13, 2, false, true},  {13, 1, false, false},  {15, 5, false, true},   {15, 4, false, false},
    {16, 4, false, true},  {16, 3, false, false},  {17, 5, false, false},  {17, 5, true, true},
    {17, 4, true, false},  {19, 10, false, true},  {19, 9, false, false},  {24, 6, false, true},
    {24, 5, false, false}, {14, 50, false, false}, {20, 10, false, false}, {26, 50, true, false},
};

// Completing a goal raises the mission by one and sets the counter back to zero, in a single
// frame. An unmet goal leaves both as they were.
TEST_F(FrameLoopTest, CountGoalsCompleteOncePerLoad) {
    for (const GoalCase& c : kGoalCases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " counter " +
                     std::to_string(c.allCounter));
        prefs().deleteAll();
        saved_keys::write(prefs(), saved_keys::Mission, c.mission);
        if (c.bowOwned)
            saved_keys::write(prefs(), saved_keys::BowHave, "Yes");
        load();
        saved_keys::write(prefs(), saved_keys::AllCounter, c.allCounter);
        frames(1);
        EXPECT_EQ(taskDone(), c.completes);
        EXPECT_EQ(mission(), c.mission + (c.completes ? 1 : 0));
        EXPECT_EQ(saved_keys::read(prefs(), saved_keys::AllCounter),
                  c.completes ? 0 : c.allCounter);
        if (c.completes) {
            EXPECT_TRUE(engine.log().contains(engine::LogLevel::Debug, "Task Complete"));
            // The goal stays closed for the rest of the load.
            saved_keys::write(prefs(), saved_keys::AllCounter, 100);
            // A counter of 100 would also meet the next goal: after mission 15 completes, mission
            // 16 needs only 4. The mission must still not move again, and the counter is left at
            // 100.
            frames(2);
            EXPECT_EQ(mission(), c.mission + 1);
            EXPECT_EQ(saved_keys::read(prefs(), saved_keys::AllCounter), 100);
        }
    }
}

// Use counts at the start and the tools expected to break. The axe and pickaxe last 4 uses and
// break at 5, the bow breaks at 4 and the knife at 3; the first row stays one below each limit.
struct WearCase {
    int axeUses, pickAxeUses, bowAttacks, knifeAttacks;
    // Broken after the first frame, then after the second.
    bool axe, pickAxe, bow, knife;
    // True where the knife breaks one frame late: in the last row all four are worn out, the other
    // three break in the first frame and the knife in the second.
    bool knifeSecondFrame;
};

constexpr WearCase kWearCases[] = {
    {4, 4, 3, 2, false, false, false, false, false}, {5, 0, 0, 0, true, false, false, false, false},
    {0, 5, 0, 0, false, true, false, false, false},  {0, 0, 4, 0, false, false, true, false, false},
    {0, 0, 0, 3, false, false, false, true, false},  {5, 5, 4, 3, true, true, true, false, true},
};

// Gathers the places that hold one tool's state, so a single loop can check them all. The table
// order of axe, pickaxe, bow, knife must match the arrays built from WearCase.
struct ToolState {
    const char* weapon;
    saved_keys::StringKey haveKey;
    saved_keys::IntKey countKey;
    // Pointer to member, read as controller().*tool.flag.
    bool GameController::*flag;
    // The live use counter, kept apart from the saved count; a break has to reset both.
    engine::ClassValue<std::int32_t>* counter;
};

const ToolState kToolStates[] = {
    {"Axe", saved_keys::AxeHave, saved_keys::AxeCount, &GameController::axeflag,
     &GatheringWear::countaxe},
    {"PickAxe", saved_keys::PickAxeHave, saved_keys::PickAxeCount, &GameController::pickaxeflag,
     &GatheringWear::pickaxecount},
    {"Bow", saved_keys::BowHave, saved_keys::BowCount, &GameController::bowflag,
     &AnimalDamage::bowAttacks},
    {"Knife", saved_keys::KnifeHave, saved_keys::KnifeCount, &GameController::knifflag,
     &AnimalDamage::knifeAttacks},
};

// Starts with all four tools owned and weapon 3 in hand, then compares flag, weapon, saved keys
// and counters after each of two frames. Tools that did not break must keep their exact counts.
TEST_F(FrameLoopTest, WornToolsBreakPastTheirLimits) {
    for (const WearCase& c : kWearCases) {
        SCOPED_TRACE("uses " + std::to_string(c.axeUses) + " " + std::to_string(c.pickAxeUses) +
                     " " + std::to_string(c.bowAttacks) + " " + std::to_string(c.knifeAttacks));
        prefs().deleteAll();
        const int uses[] = {c.axeUses, c.pickAxeUses, c.bowAttacks, c.knifeAttacks};
        for (std::size_t t = 0; t < 4; ++t) {
            saved_keys::write(prefs(), kToolStates[t].haveKey, "Yes");
            saved_keys::write(prefs(), kToolStates[t].countKey, uses[t]);
        }
        load();
        controller().obj->selectWeapon(3);
        seconds(0.5);
        // Confirms the switch before any wear is applied, so a later change to weapon 0 can be put
        // down to a break.
        ASSERT_EQ(controller().obj->currentWeapon(), 3);
        for (std::size_t t = 0; t < 4; ++t)
            *kToolStates[t].counter = uses[t];
        // Gauge 1 is the one that crafting a knife fills; breaking tools must not change it.
        const float gaugeBefore = gauge(1).fillAmount();

        const bool firstFrame[] = {c.axe, c.pickAxe, c.bow, c.knife};
        // Tools broken in the first frame stay broken, so the second list only adds the late
        // knife.
        const bool secondFrame[] = {c.axe, c.pickAxe, c.bow, c.knife || c.knifeSecondFrame};
        for (const bool* broken : {firstFrame, secondFrame}) {
            frames(1);
            for (std::size_t t = 0; t < 4; ++t) {
                const ToolState& tool = kToolStates[t];
                SCOPED_TRACE(tool.weapon);
                EXPECT_EQ(controller().*tool.flag, !broken[t]);
                EXPECT_EQ(weapon(tool.weapon).owned, !broken[t]);
                EXPECT_EQ(saved_keys::read(prefs(), tool.haveKey), broken[t] ? "No" : "Yes");
                EXPECT_EQ(saved_keys::read(prefs(), tool.countKey), broken[t] ? 0 : uses[t]);
                EXPECT_EQ(*tool.counter, broken[t] ? 0 : uses[t]);
            }
        }
        seconds(0.5);
        // Any break puts the weapon in hand away for weapon 0.
        const bool anyBroken = c.axe || c.pickAxe || c.bow || c.knife;
        // One broken tool is enough to change the weapon in hand, whichever tool it was; without a
        // break weapon 3 stays.
        EXPECT_EQ(controller().obj->currentWeapon(), anyBroken ? 0 : 3);
        // Breaking leaves the gauge where play brought it.
        EXPECT_FLOAT_EQ(gauge(1).fillAmount(), gaugeBefore);
    }
}

}  // namespace
