#include "runner/autoplay/GoalPlan.h"

#include <string_view>

#include "game/core/MissionTable.h"
#include "game/gameplay/RecipeTable.h"
#include "game/services/playerkit/AnimalProfiles.h"

namespace {

using Kind = Goal::Kind;

// Below this much of the saved hunger or thirst the bot eats or drinks.
constexpr float kLowVital = 40;
// A food that helps against what runs low: cooked meat for both, a coconut for thirst, an apple
// for hunger.
const char* foodFor(const BotState& state) {
    const bool hungry = state.hunger < kLowVital;
    const bool thirsty = state.thirst < kLowVital;
    if ((hungry || thirsty) && state.held("CookedMeat") > 0)
        return "CookedMeat";
    if (thirsty && state.held("Coconut") > 0)
        return "Coconut";
    // The fruit mission counts the apples held, so none is eaten then.
    const Mission* holding = findGoal(state.mission, GoalKind::HoldStack);
    const bool counted = holding && holding->item == "Apple";
    if (hungry && state.held("Apple") > 0 && !counted)
        return "Apple";
    return nullptr;
}

// An animal that flees outruns the player; only an arrow reaches it.
bool runsAway(std::string_view kind) {
    const AnimalProfile* profile = findAnimalProfile(kind);
    return profile && !profile->hunts;
}

bool bowAllowed(const BotState& state) {
    return state.mission >= findRecipe("Bow")->missionGate;
}

Goal obtain(const BotState& state, std::string_view recipeName);

// A move that needs a tool in hand: the tool first when it is not owned.
Goal withTool(const BotState& state, bool owned, std::string_view toolRecipe, Goal goal) {
    return owned ? goal : obtain(state, toolRecipe);
}

Goal tan(const BotState& state);

// The next move towards holding more of `item`. Wood and stone come from the lying pieces until
// the tool that yields them is owned (the tools are made of them).
Goal acquire(const BotState& state, const std::string& item) {
    if (item == "Wood")
        return state.axe ? Goal{Kind::FellTree, ""} : Goal{Kind::Collect, item};
    if (item == "Stone")
        return state.pickAxe ? Goal{Kind::BreakRock, ""} : Goal{Kind::Collect, item};
    if (item == "Rope")
        return obtain(state, "Rope");
    if (item == "Thickclothes")
        return obtain(state, "ThickClothes");
    if (item == "Leather")
        return tan(state);
    if (item == "Rawhide" || item == "Meat")
        return withTool(state, state.knife, "Knife", {Kind::Hunt, ""});
    return {Kind::Collect, item};
}

// The ingredients first, in the recipe's order, then the craft.
Goal obtain(const BotState& state, std::string_view recipeName) {
    const Recipe* recipe = findRecipe(recipeName);
    for (const Ingredient& ingredient : recipe->ingredients) {
        const std::string item(ingredient.item);
        if (ingredient.amount > 0 && state.held(item) < ingredient.amount)
            return acquire(state, item);
    }
    return {Kind::Craft, std::string(recipeName)};
}

Goal tan(const BotState& state) {
    if (!state.tanningRack)
        return obtain(state, "TanningRack");
    // While the rack works, the next rawhide is hunted.
    if (state.held("Rawhide") < 1 || state.rackBusy)
        return acquire(state, "Rawhide");
    return {Kind::Tan, ""};
}

}  // namespace

int BotState::held(const std::string& item) const {
    const auto found = units.find(item);
    return found == units.end() ? 0 : found->second;
}

std::string Goal::describe() const {
    switch (kind) {
        case Kind::Collect:
            return "pick up " + what;
        case Kind::FellTree:
            return "fell a tree";
        case Kind::BreakRock:
            return "break a rock";
        case Kind::Craft:
            return "craft " + what;
        case Kind::Hunt:
            return what.empty() ? "hunt an animal that drops rawhide" : "hunt " + what;
        case Kind::Tan:
            return "tan rawhide";
        case Kind::Eat:
            return "eat " + what;
        case Kind::Done:
            return "nothing";
    }
    return "nothing";
}

// What each mission asks the player to do over and over until its goal is met: the count and
// tally goals complete by themselves once enough is done, the others when the thing is made or
// held.
Goal nextGoal(const BotState& state) {
    const Mission* mission = findMission(state.mission);
    if (!mission)
        return {};
    if (const char* food = foodFor(state))
        return {Kind::Eat, food};
    switch (mission->goal) {
        case GoalKind::FellTrees:
            return withTool(state, state.axe, "Axe", {Kind::FellTree, ""});
        case GoalKind::BreakRocks:
            return withTool(state, state.pickAxe, "PickAxe", {Kind::BreakRock, ""});
        case GoalKind::HoldStack:
            return acquire(state, std::string(mission->item));
        case GoalKind::CraftCount:
        case GoalKind::Make:
            return obtain(state, mission->recipe);
        case GoalKind::Tanning:
            return tan(state);
        case GoalKind::Kills: {
            const Goal hunt{Kind::Hunt, std::string(mission->animal)};
            if (mission->needsBow || (runsAway(mission->animal) && bowAllowed(state)))
                return withTool(state, state.bow, "Bow", hunt);
            return withTool(state, state.knife, "Knife", hunt);
        }
    }
    return {};
}
