#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// Every mission with a task, in mission order: its texts, its goal and what its object group in the
// island holds. The goal checks, the island and the autoplay all read these rows.

// How a mission's goal is met; each kind is tested where the counted thing happens.
enum class GoalKind {
    FellTrees,   // a tree or coconut tree falls while this load's tree tally is exactly `count`
    BreakRocks,  // a rock breaks while this load's rock tally is exactly `count`
    HoldStack,   // the main inventory is saved holding a stack of at least `count` `item`
    CraftCount,  // craft is pressed while `count` - 1 `item` are held; `recipe` makes them
    Make,        // `recipe` is made; for the clothes, `count` says which suit
    Kills,       // "AllCounter" of `animal` kills reaches `count`
    Tanning,     // "AllCounter" of `item` handed out by the tanning rack reaches `count`
};

// What the mission's object group holds besides its start point: `count` of the mission's animal,
// or of its item lying about, around `centre`.
struct MissionSpawn {
    std::size_t count = 0;
    engine::Vec3 centre{};
    // The minimap shows where they lie.
    bool mapPoint = false;
};

struct Mission {
    int number;
    // The English texts of the mission button and of the story panel and task dialog.
    std::string_view task;
    std::string_view description;
    GoalKind goal;
    int count = 0;
    // The item name of the inventory and tally, the recipe name and the animal's object name.
    std::string_view item{};
    std::string_view recipe{};
    std::string_view animal{};
    // The bow must be owned as well.
    bool needsBow = false;
    MissionSpawn spawn{};
    // Its task-done dialog ends the story.
    bool last = false;
};

inline constexpr std::array<Mission, 21> kMissions = {{
    {.number = 5,
     .task = "Craft Stone Axe and cut 3 Trees.",
     .description = "Stone axe is used for cutting trees. For Crafting ‘Stone Axe’ collect (5) "
                    "Woods, (3) Stones and (2) Plant Fibre.",
     .goal = GoalKind::FellTrees,
     .count = 3},
    {.number = 6,
     .task = "Craft Pick Axe and break 3 Rocks.",
     .description = "One Pick axe break  (3) Rocks ‘Pick Axe’ is used for breaking Rocks. For Pick "
                    "axe collect (3) Woods, (5) Stone and (2) Plant Fiber. ",
     .goal = GoalKind::BreakRocks,
     .count = 3},
    {.number = 7,
     .task = "Collect 20 Fruits.",
     .description = "Fruits are great source of raw food and energy on this abandoned Island. For "
                    "Fruits find bushes where you get apples that slowly restore your health.",
     .goal = GoalKind::HoldStack,
     .count = 20,
     .item = "Apple"},
    {.number = 8,
     .task = "Cut 5 Trees.",
     .description = "Hi, Surviver! To survive on Island you need trees to build cottage. To cut "
                    "trees, craft 'Stone Axe'. Each 'Stone Axe' can cut upto (3) trees.",
     .goal = GoalKind::FellTrees,
     .count = 5},
    {.number = 9,
     .task = "Craft 5 Ropes.",
     .description = "Ropes are used for binding things to survive on Island. For Ropes you need to "
                    "find Fibre plants. Each Rope required (3) Fibre Plants.",
     .goal = GoalKind::CraftCount,
     .count = 5,
     .item = "Rope",
     .recipe = "Rope"},
    {.number = 10,
     .task = "Break 10 Rocks.",
     .description = "To stay alive on this wild Island you break some Rocks! Craft ‘Pick Axe’ to "
                    "break Rocks. Each ‘Pick Axe’ can break  (3) Rocks.",
     .goal = GoalKind::BreakRocks,
     .count = 10},
    {.number = 11,
     .task = "Build a Storage Box",
     .description =
         "Survivor! At some  point on wild Island you will need ‘Storage Box’ to store things. To "
         "craft a ‘Storage Box’ collect (5) Ropes, (5)  Fibre Plants and (10) Woods.",
     .goal = GoalKind::Make,
     .count = 1,
     .recipe = "StorageBox"},
    {.number = 12,
     .task = "Build a Campfire.",
     .description =
         "You’re alone on Island! To cook raw meat and to keep wild animals away you need "
         "‘Campfire’. To make ‘Campfire’ collect (10) woods, (10) stones, (5) Metal and (3) Ropes.",
     .goal = GoalKind::Make,
     .count = 1,
     .recipe = "Campfire"},
    {.number = 13,
     .task = "Make a Knife and hunt 2 Rabbit",
     .description = "Staying alive is key on this Island. Knife is used for hunt. For Knife "
                    "Collect (2) Woods, (2) Metal and (2) Plant Fibre.",
     .goal = GoalKind::Kills,
     .count = 2,
     .animal = "Rabbit",
     .spawn = {3, {112, 0, 122}}},
    {.number = 14,
     .task = "Build a Shelter",
     .description = "Without a ‘Shelter you cannot survive on this lone Island. For Shelter you "
                    "need to Collect (10) Rope, (10) Plant Fiber, (20) Woods and (4) Rawhide. ",
     .goal = GoalKind::Make,
     .count = 1,
     .recipe = "Shelter"},
    {.number = 15,
     .task = "Hunt 5 Rabbits.",
     .description =
         "Rabbit’s meat is an easy source of energy. Hunt Rabbits for Food to restore your energy.",
     .goal = GoalKind::Kills,
     .count = 5,
     .animal = "Rabbit",
     .spawn = {6, {72, 0, 132}}},
    {.number = 16,
     .task = "Survive from a wave of Crocodile.",
     .description = "Sometimes it is tough to survive on Island.  Crafting a knife would be "
                    "helpful and use it to save you from crocodiles.",
     .goal = GoalKind::Kills,
     .count = 4,
     .animal = "CROCODILE",
     .spawn = {5, {100, 0, 36}}},
    {.number = 17,
     .task = "Craft a Bow&Arrow and Hunt (5) Deer.",
     .description =
         "Wild Animals everywhere and you need food to survive! Bow & Arrow is used For Hunt From "
         "long distance. For this you need to Collect (10) Woods, (5) Rope and (5) Metal.",
     .goal = GoalKind::Kills,
     .count = 5,
     .animal = "Stag",
     .needsBow = true,
     .spawn = {6, {140, 0, 78}}},
    {.number = 18,
     .task = "Make a Tanning Rack and make (5) leather.",
     .description = "Leather is essential while you stay on Island! Tanning Rack is used for "
                    "making leather. For this you need to Collect (10) Woods and (10) Rope.",
     .goal = GoalKind::HoldStack,
     .count = 5,
     .item = "Leather"},
    {.number = 19,
     .task = "Hunt 10 Deer’s.",
     .description = "For Hunting Deer  you should have a Bow & Arrow or Knife. Find it in your "
                    "crafting items or make new one.",
     .goal = GoalKind::Kills,
     .count = 10,
     .animal = "Stag",
     .spawn = {11, {146, 0, 124}}},
    {.number = 20,
     .task = "Make 10 Leathers.",
     .description = "Leathers are used to make Thick Clothes. For this you need to Collect Rawhide "
                    "and put it into the Tanning Rack.",
     .goal = GoalKind::Tanning,
     .count = 10,
     .item = "Leather"},
    {.number = 21,
     .task = "Craft (5) Thick Clothes.",
     .description = "Thick Clothes are used for making Clothes. For this you need to Collect (3) "
                    "Leather and Plant (3) Fiber.",
     .goal = GoalKind::CraftCount,
     .count = 5,
     .item = "Thickclothes",
     .recipe = "ThickClothes"},
    {.number = 22,
     .task = "Make Clothes For Odren",
     .description = "Bugs everywhere! To save your skin from bugs you need clothes. To get "
                    "clothes, Collect (20) Plant Fibre, (10) Leather  and (20) Thick Clothes.",
     .goal = GoalKind::Make,
     .count = 1,
     .recipe = "Clothes"},
    {.number = 23,
     .task = "Make Clothes For Maelis.",
     .description = "Finally, you found Maelis, your partner! Get her clothes by collecting (20) "
                    "Plants Fibre,(10) Leather and (20) Thick Clothes.",
     .goal = GoalKind::Make,
     .count = 2,
     .recipe = "Clothes"},
    {.number = 24,
     .task = "Survive from a wave of Wolves.",
     .description = "Wolves are real challenge here on this silent Island! Keep them away from "
                    "you. You should Craft a Knife or Bow & Arrow to save yourself from Wolves.",
     .goal = GoalKind::Kills,
     .count = 6,
     .animal = "Wolf",
     .spawn = {7, {62, 0, 76}}},
    {.number = 25,
     .task = "Collect 5 Screws.",
     .description = "Seashore brings the screws. Screws are used to build a Boat. Follow the (GIVE "
                    "HERE COLOUR) point that shows in map to find Screws.",
     .goal = GoalKind::HoldStack,
     .count = 5,
     .item = "Screw",
     .spawn = {8, {160, 0, 60}, true},
     .last = true},
}};

// The row of a mission, or null for a number without a task.
constexpr const Mission* findMission(int number) {
    for (const Mission& mission : kMissions) {
        if (mission.number == number)
            return &mission;
    }
    return nullptr;
}

// The row of the current mission when its goal is of `kind`, or null.
constexpr const Mission* findGoal(int number, GoalKind kind) {
    const Mission* mission = findMission(number);
    return mission && mission->goal == kind ? mission : nullptr;
}

// Play starts at the first mission.
constexpr int firstMission() {
    return kMissions.front().number;
}

constexpr int lastMission() {
    for (const Mission& mission : kMissions) {
        if (mission.last)
            return mission.number;
    }
    return kMissions.back().number;
}

// The localization keys of a mission's description and of its task.
inline std::string missionStoryKey(int number) {
    return "Mission" + std::to_string(number);
}
inline std::string missionButtonKey(int number) {
    return missionStoryKey(number) + "B";
}

// The help of the task dialog's resource entries, by entry name.
struct ResourceHelp {
    std::string_view entry;
    std::string_view text;
};

inline constexpr std::array<ResourceHelp, 6> kResourceHelp = {{
    {"Apple",
     "Apple! Eat apple if you feel hungry on island. You can find Apple under green Bushes on "
     "ground. "},
    {"Coconut",
     "Coconut! quench your thirst by having yourself Coconut. You can get coconuts by cutting "
     "coconut trees. "},
    {"Fiber", "Fiber! It helps to make ropes. Good source to find fiber is on open ground."},
    {"Metal",
     "Metal! To survive you need metal to make knife, Campfire and Bow and Arrow. Metal is found "
     "under Rocks and near wall of mountains."},
    {"Stone",
     "Stone! With Stone you can make Wood-Axe, Pick-Axe and to make Box. Stone usually found on "
     "ground and by breaking Rocks."},
    {"Wood",
     "Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by cutting "
     "trees. "},
}};
