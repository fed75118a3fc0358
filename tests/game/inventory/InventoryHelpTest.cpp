/*
 * Checks the pick-up help: adding certain items to the main inventory opens a dialog with a text
 * and a hint picture, once per saved game. Each test adds items through the scene's main inventory
 * and then looks at the dialog held by the gameplay controller. Besides the item itself, two
 * things gate the dialog: the static pick-up flag, which each test sets for itself, and a saved
 * key such as WoodHelp.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/inventory/InventoryScene.h"

namespace {

using namespace inventory_test;

struct InventoryHelpTest : ::testing::Test {
    InventoryScene scene;
    void SetUp() override {
        scene.open();
        scene.restore();
    }
    engine::Object& dialog() { return *scene.controller->HelpDialoug; }
    std::string text() { return scene.controller->HelpText->text(); }
};

TEST_F(InventoryHelpTest, AResourceExplainsItselfOncePerSavedGame) {
    GameController::dailyrewardflg = true;
    scene.main->addItemToInventory(Wood, 1);
    EXPECT_TRUE(dialog().activeSelf());
    EXPECT_EQ(text(),
              "Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by "
              "cutting trees. ");
    EXPECT_EQ(scene.controller->HelpImage->sprite()->name, "hint Wood");
    EXPECT_EQ(scene.prefs().getString("WoodHelp"), "Done");

    dialog().setActive(false);
    scene.main->addItemToInventory(Wood, 1);
    // The key written by the first Wood now keeps the dialog shut, although the flag is still set.
    EXPECT_FALSE(dialog().activeSelf());

    // A new game deletes the key, and the help comes back.
    scene.prefs().deleteKey("WoodHelp");
    scene.main->addItemToInventory(Wood, 1);
    EXPECT_TRUE(dialog().activeSelf());
}

TEST_F(InventoryHelpTest, NothingShowsWithoutThePickUpFlagOrForOtherItems) {
    GameController::dailyrewardflg = false;
    scene.main->addItemToInventory(Apple, 1);
    EXPECT_FALSE(dialog().activeSelf());
    // A suppressed help must leave no key behind, or the Apple added below with the flag on would
    // stay silent.
    EXPECT_FALSE(scene.prefs().hasKey("AppleHelp"));

    GameController::dailyrewardflg = true;
    scene.main->addItemToInventory(Rope, 1);
    EXPECT_FALSE(dialog().activeSelf());
    scene.main->addItemToInventory(Apple, 1);
    EXPECT_TRUE(dialog().activeSelf());
    EXPECT_EQ(text(),
              "Apple! Eat apple if you feel hungry on island. You can find Apple under "
              "green Bushes on ground. ");
}

TEST_F(InventoryHelpTest, TheUnsavedAddFormsShowNoHelp) {
    GameController::dailyrewardflg = true;
    scene.main->addItemToInventoryStorage(Wood, 1);
    scene.main->addItemToInventory(3, Wood, 1);
    scene.main->addItemToInventory(Wood);
    EXPECT_FALSE(dialog().activeSelf());
}

}  // namespace
