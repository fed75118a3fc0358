#include "engine/ui/Color.h"
#include "tests/game/gameplay/ControllerScene.h"

namespace {

using ButtonsTest = ControllerScene;

struct ActionCase {
    const char* action;
    bool storyShown, pauseShown;
};

constexpr ActionCase kActionCases[] = {
    {"Skip", false, true},
    {"Pause", true, true},
    {"Resume", true, false},
};

TEST_F(ButtonsTest, GenericButtonActions) {
    load();
    for (const ActionCase& c : kActionCases) {
        SCOPED_TRACE(c.action);
        // Both panels start open, so a false expectation proves that the action closed the panel.
        controller().StoryPannel->setActive(true);
        controller().PasueDlg->setActive(true);
        // Half speed is neither expected result, so each action has to set the scale itself: 0 for
        // Pause, 1 for the others.
        engine.time().setTimeScale(0.5f);
        controller().GernericFun(c.action);
        EXPECT_EQ(shown("StoryPannel"), c.storyShown);
        EXPECT_EQ(shown("PasueDlg"), c.pauseShown);
        EXPECT_FLOAT_EQ(engine.time().timeScale(), std::string(c.action) == "Pause" ? 0 : 1);
    }
    controller().GernericFun("MainMenu");
    seconds(1);
    EXPECT_NE(engine.findByName("Menu"), nullptr);
}

TEST_F(ButtonsTest, EachNoticeClosesTheDialogTwoSecondsAfterItsShowing) {
    load();
    // Measured from here, the second notice shows at 1 s, the closes are due at 2 s and 3 s, and
    // the checks fall at 2.1 s and 3.1 s.
    controller().showNotice(GameController::NotEnoughMaterials);
    seconds(1);
    controller().InventoryFullDialoug();
    EXPECT_TRUE(noticeShown(GameController::NotEnoughMaterials));
    EXPECT_TRUE(noticeShown(GameController::GeneralNotice));
    EXPECT_EQ(noticeText(), "InventoryFull....!");
    // The first showing's close hides both notices.
    seconds(1.1);
    EXPECT_FALSE(notices().activeSelf());
    EXPECT_FALSE(notices().child(GameController::GeneralNotice)->activeSelf());
    // The second showing's own close comes too, a second later.
    seconds(1);
    controller().showNotice(GameController::AlreadyBuilt);
    // At 1.5 s after its showing the notice is still open, and at 2.1 s it is gone.
    seconds(1.5);
    EXPECT_TRUE(noticeShown(GameController::AlreadyBuilt));
    seconds(0.6);
    EXPECT_FALSE(notices().activeSelf());
    EXPECT_FALSE(notices().child(GameController::AlreadyBuilt)->activeSelf());
}

TEST_F(ButtonsTest, BarOpensAndClosesWithItsArrow) {
    load();
    controller().BarController();
    EXPECT_EQ(controller().OpenBar->currentState(), "CloseBar");
    EXPECT_TRUE(controller().OpenBarFlag);
    EXPECT_FLOAT_EQ(named("BarArrow").transform().localScale().x, 1);
    controller().BarController();
    EXPECT_EQ(controller().OpenBar->currentState(), "OpenBar");
    EXPECT_FALSE(controller().OpenBarFlag);
    EXPECT_FLOAT_EQ(named("BarArrow").transform().localScale().x, -1);
}

TEST_F(ButtonsTest, PickUpModeTogglesAndThePickUpButtonRequests) {
    load();
    controller().AutoPickItemHandler();
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::PickItemMode), "Auto");
    EXPECT_EQ(controller().AutoImage->color(), engine::Color::green());
    controller().AutoPickItemHandler();
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::PickItemMode), "Mannual");
    EXPECT_EQ(controller().AutoImage->color(), engine::Color::white());
    // A stored value that is neither mode has to survive the toggle unchanged.
    saved_keys::write(prefs(), saved_keys::PickItemMode, "Other");
    controller().AutoPickItemHandler();
    EXPECT_EQ(saved_keys::read(prefs(), saved_keys::PickItemMode), "Other");

    EXPECT_FALSE(GameController::dailyrewardflg);
    controller().PickupItemOnGround();
    EXPECT_TRUE(GameController::pickupitemflag);
    EXPECT_TRUE(GameController::dailyrewardflg);
}

}  // namespace
