/*
 * Tests the two decisions of the autoplay on hand-built values, with no engine involved. nextGoal
 * turns a BotState (mission, units held, tools owned, vitals) into the one goal to pursue next,
 * and stackToDiscard picks the inventory stack to give up, or nullopt while there is room. The
 * first test runs a table of states built by small helpers; the second grows lists of item names
 * and checks which position is chosen.
 */
#include <gtest/gtest.h>

#include "runner/autoplay/GoalPlan.h"
#include "runner/autoplay/InventoryRoom.h"

namespace {

using Kind = Goal::Kind;

struct PlanCase {
    const char* what;
    BotState state;
    Goal expected;
};

// Fields not set here keep the defaults of BotState, so a case lists just what it departs from:
// at(5) is mission 5 with no units held.
BotState at(int mission, std::map<std::string, int> units = {}) {
    BotState state;
    state.mission = mission;
    state.units = std::move(units);
    return state;
}

// Takes a pointer to one of the bool members, so a single helper serves axe, knife, bow and the
// rest. The state comes in by value and is returned, which lets calls nest around at() without
// changing the caller's copy.
BotState with(BotState state, bool BotState::*owned) {
    state.*owned = true;
    return state;
}

TEST(AutoplayPlan, PicksTheNextMoveTowardsTheMission) {
    // Neighbouring cases often sit on both sides of a limit: on mission 9 two fibres still give
    // Collect Fiber, while three give Craft Rope. When changing a quantity in the plan, look for
    // its pair here.
    const PlanCase cases[] = {
        {"a new game gathers the axe's wood first", at(5), {Kind::Collect, "Wood"}},
        {"the axe's materials make the axe",
         at(5, {{"Wood", 5}, {"Stone", 3}, {"Fiber", 2}}),
         {Kind::Craft, "Axe"}},
        {"with the axe the trees fall", with(at(5), &BotState::axe), {Kind::FellTree, ""}},
        {"without the pick-axe stone is picked up",
         with(at(6, {{"Wood", 3}}), &BotState::axe),
         {Kind::Collect, "Stone"}},
        {"with the axe wood comes from trees", with(at(6), &BotState::axe), {Kind::FellTree, ""}},
        {"a rope needs three fibres", at(9, {{"Fiber", 2}}), {Kind::Collect, "Fiber"}},
        {"three fibres make a rope", at(9, {{"Fiber", 3}}), {Kind::Craft, "Rope"}},
        {"the storage box's ropes are made of fibre",
         at(11, {{"Wood", 10}, {"Rope", 4}}),
         {Kind::Collect, "Fiber"}},
        {"fruit is picked up", at(7), {Kind::Collect, "Apple"}},
        {"hunting takes the knife first",
         at(13, {{"Wood", 2}, {"Metal", 2}, {"Fiber", 2}}),
         {Kind::Craft, "Knife"}},
        {"rabbits are hunted with the knife before the bow is allowed",
         with(at(15), &BotState::knife),
         {Kind::Hunt, "Rabbit"}},
        {"the shelter's rawhide is hunted",
         with(at(14, {{"Wood", 10}, {"Rope", 10}, {"Fiber", 10}}), &BotState::knife),
         {Kind::Hunt, ""}},
        {"crocodiles come at the player: the knife does",
         with(at(16), &BotState::knife),
         {Kind::Hunt, "CROCODILE"}},
        {"the deer mission needs the bow owned",
         with(at(17, {{"Wood", 10}, {"Rope", 5}, {"Metal", 5}}), &BotState::knife),
         {Kind::Craft, "Bow"}},
        {"deer run: the bow hunts them", with(at(19), &BotState::bow), {Kind::Hunt, "Stag"}},
        {"leather needs the tanning rack",
         at(18, {{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}),
         {Kind::Craft, "TanningRack"}},
        {"rawhide goes into the rack",
         with(at(20, {{"Rawhide", 1}}), &BotState::tanningRack),
         {Kind::Tan, ""}},
        {"while the rack works the next rawhide is hunted",
         [] {
             // This state needs two owned flags and a busy rack, so a lambda called on the spot
             // builds it. The rawhide in hand would give Tan, as in the case before, if rackBusy
             // were not set.
             BotState state = with(at(20, {{"Rawhide", 1}}), &BotState::tanningRack);
             state.rackBusy = true;
             return with(state, &BotState::knife);
         }(),
         {Kind::Hunt, ""}},
        {"thick clothes are made of tanned leather",
         with(at(21, {{"Rawhide", 2}, {"Fiber", 2}}), &BotState::tanningRack),
         {Kind::Tan, ""}},
        {"the suit once its materials are held",
         at(23, {{"Leather", 10}, {"Fiber", 20}, {"Thickclothes", 20}}),
         {Kind::Craft, "Clothes"}},
        {"screws are picked up", at(25), {Kind::Collect, "Screw"}},
        {"a thirsty player drinks a coconut",
         [] {
             // A thirst of 20 has to override the mission's own goal, and the coconut has to win
             // over the three apples also held.
             BotState state = with(at(10, {{"Coconut", 1}, {"Apple", 3}}), &BotState::pickAxe);
             state.thirst = 20;
             return state;
         }(),
         {Kind::Eat, "Coconut"}},
        {"cooked meat helps against both",
         [] {
             BotState state = at(12, {{"CookedMeat", 1}, {"Apple", 3}});
             state.hunger = 20;
             return state;
         }(),
         {Kind::Eat, "CookedMeat"}},
        {"the fruit mission eats none of its apples",
         [] {
             // The same hunger of 20 that leads to eating on mission 12 must not do so here, since
             // the apples held count towards mission 7.
             BotState state = at(7, {{"Apple", 3}});
             state.hunger = 20;
             return state;
         }(),
         {Kind::Collect, "Apple"}},
        {"after the last mission nothing is left", at(26), {Kind::Done, ""}},
    };
    // Goals are compared through describe(), so a failure prints both as text. EXPECT_EQ lets the
    // remaining cases run after one fails.
    for (const PlanCase& c : cases)
        EXPECT_EQ(nextGoal(c.state).describe(), c.expected.describe()) << c.what;
}

// Each stack's first field is its position in the list, so the numbers expected below can be read
// as indices into the names.
std::vector<InventoryStack> stacksNamed(std::vector<std::string> names) {
    std::vector<InventoryStack> stacks;
    for (std::size_t i = 0; i < names.size(); ++i)
        stacks.push_back({i, names[i], 0, 1});
    return stacks;
}

TEST(AutoplayInventoryRoom, ThrowsAwayTheLeastNeededStackWhenAboutFull) {
    // The first nine names are all different, and the lists below start from just those nine. A
    // duplicate or an unneeded item is then present only where a check adds it.
    const std::vector<std::string> materials = {"Wood",  "Stone",   "Fiber",   "Metal",
                                                "Rope",  "Rawhide", "Leather", "Thickclothes",
                                                "Screw", "Wood"};
    std::vector<std::string> tenKept(materials.begin(), materials.begin() + 9);
    // Leather now stands at 6 and again at 9. Ten stacks in 12 slots leave two free, so nothing is
    // given up despite the duplicate.
    tenKept.push_back("Leather");
    EXPECT_EQ(stackToDiscard(stacksNamed(tenKept), 12, 20), std::nullopt) << "two slots free";

    std::vector<std::string> withMeat = tenKept;
    // The insertion makes eleven stacks, leaving one slot free, and moves the second Leather to
    // 10. The answer 3 shows that the meat goes before that duplicate.
    withMeat.insert(withMeat.begin() + 3, "Meat");
    EXPECT_EQ(stackToDiscard(stacksNamed(withMeat), 12, 20), 3u) << "food outside mission 7";

    // Here the second Leather is at 9 and the Apple at 10. Mission 7 protects the apple and gives
    // 9; mission 8 does not and gives 10.
    std::vector<std::string> withApples = tenKept;
    withApples.push_back("Apple");
    EXPECT_EQ(stackToDiscard(stacksNamed(withApples), 12, 7), 9u)
        << "the fruit mission keeps its apples and gives up a second stack";
    EXPECT_EQ(stackToDiscard(stacksNamed(withApples), 12, 8), 10u)
        << "food before a second stack of a material";

    // Coconut lands at 9 and Torch at 10, with no duplicate material. Junk goes first although it
    // stands later; once Apple replaces Torch, both candidates are food and the lower index, 9,
    // wins.
    std::vector<std::string> foodAndJunk(materials.begin(), materials.begin() + 9);
    foodAndJunk.push_back("Coconut");
    foodAndJunk.push_back("Torch");
    EXPECT_EQ(stackToDiscard(stacksNamed(foodAndJunk), 12, 20), 10u) << "junk before food";
    foodAndJunk.back() = "Apple";
    EXPECT_EQ(stackToDiscard(stacksNamed(foodAndJunk), 12, 20), 9u) << "the first food";
}

}  // namespace
