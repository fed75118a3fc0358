#include <gtest/gtest.h>

#include "game/core/ItemIds.h"
#include "game/core/MissionTable.h"
#include "game/gameplay/RecipeTable.h"
#include "game/services/playerkit/AnimalProfiles.h"

namespace {

// The rows run without a gap from the first mission to the one flagged last.
TEST(MissionTable, RowsRunFromTheFirstMissionToTheLast) {
    int expected = firstMission();
    int lastFlags = 0;
    for (const Mission& mission : kMissions) {
        EXPECT_EQ(mission.number, expected++);
        EXPECT_FALSE(mission.task.empty()) << mission.number;
        EXPECT_FALSE(mission.description.empty()) << mission.number;
        EXPECT_GT(mission.count, 0) << mission.number;
        lastFlags += mission.last ? 1 : 0;
    }
    EXPECT_EQ(lastFlags, 1);
    EXPECT_EQ(lastMission(), kMissions.back().number);
    EXPECT_EQ(findMission(firstMission() - 1), nullptr);
    EXPECT_EQ(findMission(lastMission() + 1), nullptr);
}

// Every goal names what its check looks for: a recipe that completes it, an item the rules know,
// an animal the kit knows, and spawns what it needs.
TEST(MissionTable, EveryGoalNamesThingsTheGameKnows) {
    for (const Mission& mission : kMissions) {
        const Recipe* recipe = findRecipe(mission.recipe);
        switch (mission.goal) {
            case GoalKind::Make:
                ASSERT_NE(recipe, nullptr) << mission.number;
                EXPECT_TRUE(recipe->completesMission) << mission.number;
                break;
            case GoalKind::CraftCount:
                ASSERT_NE(recipe, nullptr) << mission.number;
                EXPECT_EQ(recipe->product, items::idOf(mission.item)) << mission.number;
                break;
            case GoalKind::HoldStack:
            case GoalKind::Tanning:
                EXPECT_NE(items::idOf(mission.item), 0) << mission.number;
                break;
            case GoalKind::Kills:
                EXPECT_NE(findAnimalProfile(mission.animal), nullptr) << mission.number;
                EXPECT_GT(mission.spawn.count, static_cast<std::size_t>(mission.count))
                    << mission.number;
                break;
            case GoalKind::FellTrees:
            case GoalKind::BreakRocks:
                break;
        }
        if (mission.spawn.count > 0 && mission.animal.empty()) {
            EXPECT_NE(items::idOf(mission.item), 0) << mission.number;
        }
    }
}

}  // namespace
