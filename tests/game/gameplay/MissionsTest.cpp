/*
 * Exercises the mission flow through the game controller: task texts, the hand-over to the next
 * mission, the reload after death, loading hints and the task dialog. Progress lives in the saved
 * keys, so a test writes them before load() and reads the outcome once simulated time has passed.
 * A reload comes between many of the steps, so controller() is called afresh instead of being kept
 * in a reference.
 */
#include <set>

#include "game/core/LoadingHints.h"
#include "tests/game/gameplay/ControllerScene.h"

namespace {

using MissionsTest = ControllerScene;

struct TextCase {
    int mission;
    const char* task;
    const char* description;
};

const TextCase kTextCases[] = {
    {6, "Craft Pick Axe and break 3 Rocks.",
     "One Pick axe break  (3) Rocks ‘Pick Axe’ is used for breaking Rocks. For Pick axe collect "
     "(3) Woods, (5) Stone and (2) Plant Fiber. "},
    {19, "Hunt 10 Deer’s.",
     "For Hunting Deer  you should have a Bow & Arrow or Knife. Find it in your crafting items or "
     "make new one."},
    {25, "Collect 5 Screws.",
     "Seashore brings the screws. Screws are used to build a Boat. Follow the (GIVE HERE COLOUR) "
     "point that shows in map to find Screws."},
};

TEST_F(MissionsTest, TaskTextsOfTheCurrentMission) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.mission);
        saved_keys::write(prefs(), saved_keys::Mission, c.mission);
        load();
        // The comparison is exact, down to typographic quotes and trailing blanks.
        EXPECT_EQ(controller().MissionTextButton->text(), c.task);
        EXPECT_EQ(controller().MissionTextDescription->text(), c.description);
        EXPECT_EQ(controller().StoryPannelText->text(), c.description);
    }
}

TEST_F(MissionsTest, TaskDoneHandsOverToTheNextMission) {
    saved_keys::write(prefs(), saved_keys::Mission, 12);
    load();
    // The mission number moves from 12 to 13 as soon as the dialog opens; the visible mission
    // group follows only after the reload further down.
    controller().OpenTaskDone();
    EXPECT_EQ(mission(), 13);
    EXPECT_TRUE(taskDone());

    controller().GernericFun("TaskDone");
    EXPECT_FALSE(taskDone());
    EXPECT_TRUE(shown("Fadebackground"));
    seconds(1.6);
    // The loading screen shows one of the first four hints with its picture.
    const int hint = controller().temp;
    ASSERT_GE(hint, 1);
    ASSERT_LE(hint, 4);
    EXPECT_TRUE(shown("LoadingImage"));
    EXPECT_EQ(spriteOf(controller().LoadingImage), "Loading/" + std::to_string(hint));
    EXPECT_EQ(controller().HintTextLoading->text(), kLoadingHints[hint - 1]);

    seconds(1);
    EXPECT_TRUE(shown("Mission13"));
    EXPECT_FALSE(shown("Mission12"));
    EXPECT_EQ(controller().MissionTextButton->text(), "Make a Knife and hunt 2 Rabbit");
    EXPECT_FALSE(taskDone());
}

TEST_F(MissionsTest, DeathReloadsAtTheSameMission) {
    saved_keys::write(prefs(), saved_keys::Mission, 16);
    load();
    engine.findByTag("Player")->get<FirstPersonPlayer>()->takeDamage(1000);
    EXPECT_TRUE(shown("Fadebackground"));
    seconds(3);
    EXPECT_EQ(mission(), 16);
    EXPECT_FALSE(shown("Fadebackground"));
    EXPECT_TRUE(shown("Mission16"));
}

TEST_F(MissionsTest, LastMissionTwentyFiveLoadsTheMainMenu) {
    saved_keys::write(prefs(), saved_keys::LastMission, 25);
    load();
    controller().EndResultNextMission();
    seconds(3);
    EXPECT_NE(engine.findByName("Menu"), nullptr);
}

TEST_F(MissionsTest, LoadingHintsAreNeverTheFifth) {
    load();
    std::set<int> drawn;
    // The set has to collect four values, which needs enough draws: at even odds, the chance that
    // one is still missing after 60 is about 4 * 0.75^60, roughly 1 in 8 million.
    for (int i = 0; i < 60; ++i) {
        controller().startTask(controller().LoadingTask("Nowhere"));
        frames(1);
        drawn.insert(controller().temp);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
    controller().HintTextLoading->setText("before");
    // 0 and 6 lie just outside the range of 1 to 5 and leave the text alone. Hint 5 exists
    // although the random draw does not reach it, so it is requested directly below.
    for (int val : {0, 6}) {
        controller().HintsLoading(val);
        EXPECT_EQ(controller().HintTextLoading->text(), "before");
    }
    controller().HintsLoading(5);
    EXPECT_EQ(controller().HintTextLoading->text(),
              "Hint:- Fiber! It helps to make ropes. Good source to find fiber is on open ground.");
}

TEST_F(MissionsTest, TaskDialogTabsAndResourceHelp) {
    load();
    controller().TaskDialougFun("Open");
    EXPECT_TRUE(shown("TaskDlg"));

    // MissionTaskbutton() and DetailTaskHandler() act on the selected object, so select() has to
    // come before the call.
    select(named("Mission"));
    controller().MissionTaskbutton();
    EXPECT_TRUE(shown("MissionTabHighlight"));
    EXPECT_FALSE(shown("DailyTabHighlight"));
    select(named("DailyTask"));
    controller().MissionTaskbutton();
    EXPECT_TRUE(shown("DailyTabHighlight"));
    EXPECT_FALSE(shown("MissionTabHighlight"));

    // Switched on by hand to show that choosing wood clears the highlight of another entry.
    named("AppleHighlight").setActive(true);
    select(named("EntryWood"));
    controller().DetailTaskHandler();
    const std::string wood =
        "Wood!  Wood helps in Campfire and Storage Box. You find wood on "
        "ground or by cutting trees. ";
    EXPECT_TRUE(shown("HelpDialoug"));
    EXPECT_EQ(spriteOf(controller().HelpImage), "Hints/Wood");
    EXPECT_EQ(controller().HelpText->text(), wood);
    EXPECT_EQ(controller().TaskTextDescription->text(), wood);
    EXPECT_TRUE(shown("WoodHighlight"));
    EXPECT_FALSE(shown("AppleHighlight"));

    // An entry without help changes nothing.
    select(named("EntryRock"));
    controller().DetailTaskHandler();
    EXPECT_TRUE(shown("WoodHighlight"));
    EXPECT_FALSE(shown("RockHighlight"));

    select(named("EntryMission"));
    controller().DetailTaskHandler();
    EXPECT_TRUE(shown("MissionHighlight"));
    EXPECT_FALSE(shown("ResourceDetail"));

    controller().TaskDialougFun("Close");
    EXPECT_FALSE(shown("TaskDlg"));
}

}  // namespace

// The store says the building is "Done" while the mission number has not moved on, and the next
// load has to close that gap: Storagebox at 11 leads to 12. A campfire completes mission 12, so
// finding one at 13 must neither advance the mission nor open the task-done dialog.
TEST_F(MissionsTest, ABuildingMadeJustBeforeAReloadCompletesItsMissionOnTheNextLoad) {
    struct Case {
        int mission;
        saved_keys::StringKey made;
        int after;  // "Mission" once the scene has run 2 s
    };
    const Case cases[] = {
        {11, saved_keys::Storagebox, 12}, {12, saved_keys::Campfire, 13},
        {14, saved_keys::Shelter, 15},    {22, saved_keys::Clothes1, 23},
        {23, saved_keys::Clothes, 24},    {13, saved_keys::Campfire, 13},  // made long ago
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        prefs().deleteAll();
        saved_keys::write(prefs(), saved_keys::Mission, c.mission);
        saved_keys::write(prefs(), c.made, "Done");
        load();
        seconds(2);
        EXPECT_EQ(mission(), c.after);
        EXPECT_EQ(taskDone(), c.after != c.mission);
    }
}
