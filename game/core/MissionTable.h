#pragma once

#include <array>
#include <string_view>

// The task text and description of every mission that has a task, in mission order.
struct MissionText {
    int mission;
    std::string_view task;
    std::string_view description;
};

inline constexpr std::array<MissionText, 21> kMissionTexts = {{
    {5, "Craft Stone Axe and cut 3 Trees.",
     "Stone axe is used for cutting trees. For Crafting ‘Stone Axe’ collect (5) Woods, (3) Stones "
     "and (2) Plant Fibre."},
    {6, "Craft Pick Axe and break 3 Rocks.",
     "One Pick axe break  (3) Rocks ‘Pick Axe’ is used for breaking Rocks. For Pick axe collect "
     "(3) Woods, (5) Stone and (2) Plant Fiber. "},
    {7, "Collect 20 Fruits.",
     "Fruits are great source of raw food and energy on this abandoned Island. For Fruits find "
     "bushes where you get apples that slowly restore your health."},
    {8, "Cut 5 Trees.",
     "Hi, Surviver! To survive on Island you need trees to build cottage. To cut trees, craft "
     "'Stone Axe'. Each 'Stone Axe' can cut upto (3) trees."},
    {9, "Craft 5 Ropes.",
     "Ropes are used for binding things to survive on Island. For Ropes you need to find Fibre "
     "plants. Each Rope required (3) Fibre Plants."},
    {10, "Break 10 Rocks.",
     "To stay alive on this wild Island you break some Rocks! Craft ‘Pick Axe’ to break Rocks. "
     "Each ‘Pick Axe’ can break  (3) Rocks."},
    {11, "Build a Storage Box",
     "Survivor! At some  point on wild Island you will need ‘Storage Box’ to store things. To "
     "craft a ‘Storage Box’ collect (5) Ropes, (5)  Fibre Plants and (10) Woods."},
    {12, "Build a Campfire.",
     "You’re alone on Island! To cook raw meat and to keep wild animals away you need ‘Campfire’. "
     "To make ‘Campfire’ collect (10) woods, (10) stones, (5) Metal and (3) Ropes."},
    {13, "Make a Knife and hunt 2 Rabbit",
     "Staying alive is key on this Island. Knife is used for hunt. For Knife Collect (2) Woods, "
     "(2) Metal and (2) Plant Fibre."},
    {14, "Build a Shelter",
     "Without a ‘Shelter you cannot survive on this lone Island. For Shelter you need to Collect "
     "(10) Rope, (10) Plant Fiber, (20) Woods and (4) Rawhide. "},
    {15, "Hunt 5 Rabbits.",
     "Rabbit’s meat is an easy source of energy. Hunt Rabbits for Food to restore your energy."},
    {16, "Survive from a wave of Crocodile.",
     "Sometimes it is tough to survive on Island.  Crafting a knife would be helpful and use it to "
     "save you from crocodiles."},
    {17, "Craft a Bow&Arrow and Hunt (5) Deer.",
     "Wild Animals everywhere and you need food to survive! Bow & Arrow is used For Hunt From long "
     "distance. For this you need to Collect (10) Woods, (5) Rope and (5) Metal."},
    {18, "Make a Tanning Rack and make (5) leather.",
     "Leather is essential while you stay on Island! Tanning Rack is used for making leather. For "
     "this you need to Collect (10) Woods and (10) Rope."},
    {19, "Hunt 10 Deer’s.",
     "For Hunting Deer  you should have a Bow & Arrow or Knife. Find it in your crafting items or "
     "make new one."},
    {20, "Make 10 Leathers.",
     "Leathers are used to make Thick Clothes. For this you need to Collect Rawhide and put it "
     "into the Tanning Rack."},
    {21, "Craft (5) Thick Clothes.",
     "Thick Clothes are used for making Clothes. For this you need to Collect (3) Leather and "
     "Plant (3) Fiber."},
    {22, "Make Clothes For Odren",
     "Bugs everywhere! To save your skin from bugs you need clothes. To get clothes, Collect (20) "
     "Plant Fibre, (10) Leather  and (20) Thick Clothes."},
    {23, "Make Clothes For Maelis.",
     "Finally, you found Maelis, your partner! Get her clothes by collecting (20) Plants "
     "Fibre,(10) Leather and (20) Thick Clothes."},
    {24, "Survive from a wave of Wolves.",
     "Wolves are real challenge here on this silent Island! Keep them away from you. You should "
     "Craft a Knife or Bow & Arrow to save yourself from Wolves."},
    {25, "Collect 5 Screws.",
     "Seashore brings the screws. Screws are used to build a Boat. Follow the (GIVE HERE COLOUR) "
     "point that shows in map to find Screws."},
}};

// The missions whose goal is a count in "AllCounter" (kills, leather), tested every frame.
struct CountGoal {
    int mission;
    int needed;
    // The bow must be owned as well.
    bool needsBow;
};

inline constexpr std::array<CountGoal, 6> kCountGoals = {{
    {13, 2, false},
    {15, 5, false},
    {16, 4, false},
    {17, 5, true},
    {19, 10, false},
    {24, 6, false},
}};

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
