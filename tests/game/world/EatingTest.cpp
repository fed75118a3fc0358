/*
 * Checks what using or deleting the selected inventory item does to the vitals, the stacks, the
 * action buttons and the save. The tests load the gameplay scene, add stacks, point DragItem::temp
 * at one or leave it unset, and call the controller's HandleConsumeItems with the action's name.
 * The selection comes after the load, because the stacks are created in the loaded inventory.
 */
#include <string>

#include "tests/game/world/GameplayScene.h"

namespace {

struct EatingTest : GameplayScene {
    void setVitals(float hunger, float thirst, float health) {
        vitals().hungerPoints = hunger;
        vitals().thirstPoints = thirst;
        vitals().hitPoints = health;
    }
    bool actionButtonsShown() {
        return inventory().object().child(3)->activeSelf() &&
               inventory().object().child(4)->activeSelf();
    }
};

struct ConsumeCase {
    int item;
    const char* name;
    int stack;
    float hunger, thirst, health;
    int left;
    float hungerAfter, thirstAfter, healthAfter;
};

// An apple takes 5 off hunger, stopping at 0. At full health, the rows where a need drops to 0
// keep the unit: hunger 1 gives 0 with 3 left. At health 60 the same apple is used up and heals 5,
// giving 65 with 2 left.
constexpr ConsumeCase kConsumeCases[] = {
    {36, "Apple", 3, 30, 50, 100, 2, 25, 50, 100},
    {36, "Apple", 3, 1, 50, 100, 3, 0, 50, 100},
    {36, "Apple", 3, 1, 50, 60, 2, 0, 50, 65},
    {37, "Coconut", 3, 40, 2, 100, 3, 40, 0, 100},
    {37, "Coconut", 3, 40, 30, 80, 2, 40, 25, 80},
    {49, "CookedMeat", 3, 80, 10, 90, 2, 30, 0, 100},
    {49, "CookedMeat", 3, 1, 1, 100, 3, 0, 0, 100},
    // The last of a stack.
    {36, "Apple", 1, 30, 50, 100, 0, 25, 50, 100},
    // Not a food.
    {45, "Wood", 3, 30, 50, 60, 3, 30, 50, 60},
};

}  // namespace

TEST_F(EatingTest, ConsumeFollowsTheFoodTableAndRefreshesTheActionButtons) {
    for (const ConsumeCase& c : kConsumeCases) {
        SCOPED_TRACE(std::string(c.name) + " h" + std::to_string(c.hunger) + " t" +
                     std::to_string(c.thirst) + " hp" + std::to_string(c.health));
        // Clears the store, so a case does not begin with what an earlier one saved.
        freshRun();
        load();
        DragItem::temp = give(c.item, c.stack);
        setVitals(c.hunger, c.thirst, c.health);
        controller().HandleConsumeItems("Consume");
        EXPECT_EQ(count(c.name), c.left);
        EXPECT_FLOAT_EQ(vitals().hungerPoints, c.hungerAfter);
        EXPECT_FLOAT_EQ(vitals().thirstPoints, c.thirstAfter);
        EXPECT_FLOAT_EQ(vitals().hitPoints, c.healthAfter);
        // Only the row that starts with a single unit uses up its stack, which hides the buttons.
        EXPECT_EQ(actionButtonsShown(), c.stack != 1);
    }
}

TEST_F(EatingTest, DeleteTakesTheStackSizeFromTheFirstStacksAndEverythingSavesASecondLater) {
    load();
    give(45, 2);
    DragItem::temp = give(45, 5);
    // Removes five, the selected stack's size: 2 from the earlier stack and 3 from the selected
    // one, which leaves 2 of the 7.
    controller().HandleConsumeItems("Delete");
    EXPECT_EQ(count("Wood"), 2);
    EXPECT_EQ(DragItem::temp->itemValue, 2) << "the earlier stack went first";
    EXPECT_FALSE(actionButtonsShown());
    EXPECT_FALSE(controller().InvArrowTutorial->activeSelf());
    EXPECT_FALSE(controller().ConArrowTutorial->activeSelf());

    seconds(0.9);
    EXPECT_FALSE(saved_keys::has(engine.prefs(), saved_keys::DataInventory));
    seconds(0.2);
    EXPECT_NE(saved_keys::read(engine.prefs(), saved_keys::DataInventory).find("Wood"),
              std::string::npos);
}

TEST_F(EatingTest, ArrowsAreLeftAloneOnceTheHintsAreDoneAndNoSelectionConsumesNothing) {
    saved_keys::write(engine.prefs(), saved_keys::Tutorial2, "Yes");
    load();
    give(36, 2);
    setVitals(50, 50, 50);
    controller().HandleConsumeItems("Consume");
    EXPECT_TRUE(controller().InvArrowTutorial->activeSelf());
    EXPECT_EQ(count("Apple"), 2);
    EXPECT_FLOAT_EQ(vitals().hungerPoints, 50);
}
