/*
 * Checks how the controller restores a scene from the saved keys: mission group, player model,
 * control mode, settings widgets, buildings, owned tools and a pending spin reward. The table
 * tests clear the store for each row, write its keys, call load() and compare. Fixture members
 * such as kitThirdPerson and the inventory size are inputs too and must be set before load(). The
 * spin reward arrives by timer, so its tests also let time run.
 */
#include <optional>

#include "engine/ui/Color.h"
#include "game/core/MissionTable.h"
#include "tests/game/gameplay/ControllerScene.h"

namespace {

using StartUpTest = ControllerScene;

// An empty mission, a null string or a false clothes flag leaves that key out of the store, which
// is a different case from saving a value. The fields after kitThirdPerson are expectations.
struct StartCase {
    const char* title;
    std::optional<int> mission;
    const char* gender;  // null: absent
    bool clothes1, clothes;
    const char* mode;  // null: absent
    bool kitThirdPerson;
    int missionAfter;
    int model;  // -1: none shown
    bool thirdPerson;
    float controlSlider;
};

// With no mission saved, or with 4, the game starts at 5. The model is 0 for male and 1 for
// female, plus 2 when the clothes key is set; clothes1 alone changes nothing, as the row at
// mission 20 shows. Without a saved mode the kit's own view setting stays and the slider is at 0,
// whichever view that is.
constexpr StartCase kStartCases[] = {
    {"fresh game", {}, nullptr, false, false, nullptr, true, 5, 0, true, 0},
    {"mission floor", 4, "Male", false, false, nullptr, false, 5, 0, false, 0},
    {"male suit", 12, "Male", true, true, "First", true, 12, 2, false, 1},
    {"female", 20, "Female", true, false, "Second", false, 20, 1, true, 0},
    {"female suit", 23, "Female", false, true, "Second", true, 23, 3, true, 0},
    {"unknown gender and mode", 8, "Other", true, true, "Third", false, 8, -1, false, 1},
};

TEST_F(StartUpTest, RestoresMissionModelAndControlMode) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.title);
        prefs().deleteAll();
        // The fifth row leaves IndexofModel at 3, and the sixth shows no model yet expects index
        // 0, so class-level values must not carry over between rows.
        engine::resetClassValues();
        if (c.mission)
            saved_keys::write(prefs(), saved_keys::Mission, *c.mission);
        if (c.gender)
            saved_keys::write(prefs(), saved_keys::Gender, c.gender);
        if (c.clothes1)
            saved_keys::write(prefs(), saved_keys::Clothes1, "Done");
        if (c.clothes)
            saved_keys::write(prefs(), saved_keys::Clothes, "Done");
        if (c.mode)
            saved_keys::write(prefs(), saved_keys::Mode, c.mode);
        kitThirdPerson = c.kitThirdPerson;
        load();

        EXPECT_EQ(mission(), c.missionAfter);
        const std::string group = "Mission" + std::to_string(c.missionAfter);
        EXPECT_TRUE(shown(group));
        EXPECT_FALSE(shown("Mission" + std::to_string(c.missionAfter + 1)));
        EXPECT_TRUE(shown("Player"));
        // In the test scene the x of the start position equals the mission number, which shows
        // whose start point was used.
        EXPECT_FLOAT_EQ(named("Player").transform().position().x,
                        static_cast<float>(c.missionAfter));
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(shown("Model" + std::to_string(m)), m == c.model) << "model " << m;
        }
        EXPECT_EQ(GameController::IndexofModel, c.model < 0 ? 0 : c.model);
        EXPECT_EQ(FirstPersonPlayer::useFemaleVoice(), c.model == 1 || c.model == 3);
        EXPECT_EQ(controller().ChangeMode->thirdPerson, c.thirdPerson);
        EXPECT_FLOAT_EQ(controller().ControlHandler->value(), c.controlSlider);
        EXPECT_TRUE(shown("Env"));
        EXPECT_TRUE(shown("StoryPannel"));
        EXPECT_TRUE(shown("Canvess"));
        EXPECT_TRUE(shown("BirdVoice"));
        EXPECT_FALSE(GameController::dailyrewardflg);
        EXPECT_EQ(controller()._inventory.get(), &inventory());
    }
}

TEST_F(StartUpTest, FillsWidgetsAndTextsFromTheStore) {
    // Nothing has been saved yet, so the first checks cover the defaults; the second load()
    // replaces them with saved values.
    load();
    EXPECT_FLOAT_EQ(controller().Volumeslider->value(), 0.7f);
    EXPECT_EQ(controller().dropdwn->value(), 0);
    EXPECT_EQ(controller().AutoImage->color(), engine::Color::white());
    EXPECT_EQ(controller().MissionTextButton->text(), "Craft Stone Axe and cut 3 Trees.");
    EXPECT_EQ(controller().StoryPannelText->text(), kMissions[0].description);

    saved_keys::write(prefs(), saved_keys::Volume, 0.25f);
    saved_keys::write(prefs(), saved_keys::Graphic, 3);
    saved_keys::write(prefs(), saved_keys::PickItemMode, "Auto");
    saved_keys::write(prefs(), saved_keys::Mission, 26);
    load();
    EXPECT_FLOAT_EQ(controller().Volumeslider->value(), 0.25f);
    EXPECT_EQ(controller().dropdwn->value(), 3);
    EXPECT_EQ(controller().AutoImage->color(), engine::Color::green());
    // No task after the last mission: the labels keep the scene's text.
    EXPECT_EQ(controller().MissionTextButton->text(), "scene text");
}

TEST_F(StartUpTest, ShowsExactlyTheBuiltBuildings) {
    saved_keys::write(prefs(), saved_keys::Shelter, "Done");
    saved_keys::write(prefs(), saved_keys::Tanningrack, "Done");
    saved_keys::write(prefs(), saved_keys::Boat, "");
    load();
    EXPECT_TRUE(shown("Shelter"));
    EXPECT_TRUE(shown("TanningRack"));
    EXPECT_TRUE(shown("Boat"));
    EXPECT_FALSE(shown("Campfire"));
    EXPECT_FALSE(shown("StorageBox"));
}

// flag is a pointer to the controller's member for this tool, so one loop can read different bools
// through controller().*c.flag. overlay is the index passed to gauge().
struct ToolCase {
    const char* weapon;
    saved_keys::StringKey haveKey;
    saved_keys::IntKey countKey;
    bool GameController::*flag;
    std::size_t overlay;
    const char* have;
    int uses;
    bool owned;
    float gauge;
};

// The gauge shows the share of uses left: 1 - 3/5 = 0.4 for the axe, 1 - 1/5 = 0.8 for the
// pickaxe, 1 - 1/3 for the knife and 1 - 3/4 = 0.25 for the bow. A tool saved as "No" ignores its
// count and keeps 0.5.
const ToolCase kToolCases[] = {
    {"Axe", saved_keys::AxeHave, saved_keys::AxeCount, &GameController::axeflag, 3, "Yes", 3, true,
     0.4f},
    {"Axe", saved_keys::AxeHave, saved_keys::AxeCount, &GameController::axeflag, 3, "Yes", 0, true,
     1},
    {"PickAxe", saved_keys::PickAxeHave, saved_keys::PickAxeCount, &GameController::pickaxeflag, 4,
     "Yes", 1, true, 0.8f},
    {"Knife", saved_keys::KnifeHave, saved_keys::KnifeCount, &GameController::knifflag, 1, "Yes", 1,
     true, 2.0f / 3.0f},
    {"Knife", saved_keys::KnifeHave, saved_keys::KnifeCount, &GameController::knifflag, 1, "No", 1,
     false, 0.5f},
    {"Bow", saved_keys::BowHave, saved_keys::BowCount, &GameController::bowflag, 2, "Yes", 0, true,
     1},
    {"Bow", saved_keys::BowHave, saved_keys::BowCount, &GameController::bowflag, 2, "Yes", 3, true,
     0.25f},
};

TEST_F(StartUpTest, RestoresOwnedToolsAndTheirGauges) {
    for (const ToolCase& c : kToolCases) {
        SCOPED_TRACE(std::string(c.weapon) + " " + c.have + " " + std::to_string(c.uses));
        prefs().deleteAll();
        saved_keys::write(prefs(), c.haveKey, c.have);
        saved_keys::write(prefs(), c.countKey, c.uses);
        load();
        EXPECT_EQ(controller().*c.flag, c.owned);
        EXPECT_EQ(weapon(c.weapon).owned, c.owned);
        EXPECT_NEAR(gauge(c.overlay).fillAmount(), c.gauge, 1e-5);
        for (const char* other : {"Axe", "PickAxe", "Knife", "Bow"}) {
            if (std::string(other) != c.weapon) {
                EXPECT_FALSE(weapon(other).owned) << other;
            }
        }
    }
}

// The spin reward arrives 1 s after the scene starts.
struct SpinCase {
    std::optional<int> spinValue;
    int rewardId;  // 0: nothing granted
};

// Values 1 to 6 each have an item id; 0, 7 and -1 lie outside that range and grant nothing, and
// the last row saves no value.
constexpr SpinCase kSpinCases[] = {
    {1, 36}, {2, 46}, {3, 37}, {4, 45}, {5, 43}, {6, 40}, {0, 0}, {7, 0}, {-1, 0}, {{}, 0},
};

TEST_F(StartUpTest, GrantsTheSpinRewardOneSecondAfterStart) {
    for (const SpinCase& c : kSpinCases) {
        SCOPED_TRACE(c.spinValue ? std::to_string(*c.spinValue) : "absent");
        prefs().deleteAll();
        if (c.spinValue)
            saved_keys::write(prefs(), saved_keys::SpinValue, *c.spinValue);
        load();
        // Checking on both sides of the half second brackets the grant: nothing when load()
        // returns, one stack 0.5 s later.
        EXPECT_EQ(stacks(), 0);
        seconds(0.5);
        EXPECT_EQ(stacks(), c.rewardId ? 1 : 0);
        if (c.rewardId) {
            const auto item = slot_icons::itemIn(*inventory().SlotContainer->child(0));
            EXPECT_EQ(item->itemID, c.rewardId);
            EXPECT_EQ(item->itemValue, 1);
        }
        // Values outside the range are removed as well, so they do not survive to the next start.
        EXPECT_FALSE(saved_keys::has(prefs(), saved_keys::SpinValue));
        EXPECT_FALSE(notices().activeSelf());
    }
}

TEST_F(StartUpTest, SpinRewardIntoAFullInventoryIsLostButConsumed) {
    inventoryWidth = 2;
    inventoryHeight = 1;
    saved_keys::write(prefs(), saved_keys::SpinValue, 4);
    load();
    // These two calls fill both slots before the reward falls due, so the item for spin value 4
    // finds no room. The key is still cleared, which means the reward is not tried again later.
    give(17, 1);
    give(17, 1);
    seconds(0.5);
    EXPECT_EQ(count("Wood"), 0);
    EXPECT_TRUE(noticeShown(GameController::GeneralNotice));
    EXPECT_EQ(noticeText(), "InventoryFull....!");
    EXPECT_FALSE(saved_keys::has(prefs(), saved_keys::SpinValue));
}

}  // namespace
