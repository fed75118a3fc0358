#pragma once

#include <map>
#include <string>

// What the bot knows of the game when it picks its next move: the saved mission and vitals, what
// the main inventory holds, which tools are owned and whether the tanning rack stands and works.
struct BotState {
    int mission = 0;
    // Units held, by item name.
    std::map<std::string, int> units;
    bool axe = false, pickAxe = false, knife = false, bow = false;
    bool tanningRack = false;
    // The rack is tanning; its leather comes by itself when the fill is full.
    bool rackBusy = false;
    // The saved vitals: 100 fully fed and watered, 0 starving or parched.
    float hunger = 100, thirst = 100;

    int held(const std::string& item) const;
};

// One move of the bot. `what` is the item to pick up, the recipe to craft or the animal to hunt.
struct Goal {
    enum class Kind {
        Collect,    // walk over an item lying about (automatic pick-up)
        FellTree,   // swing the axe at a tree or coconut tree
        BreakRock,  // swing the pick-axe at a rock
        Craft,      // make a recipe at the crafting panel
        Hunt,       // kill an animal of a kind ("" any that drops rawhide)
        Tan,        // put rawhide into the tanning rack
        Eat,        // use a food from the main inventory
        Done,       // nothing left to do (mission 26 and on)
    };
    Kind kind = Kind::Done;
    std::string what;

    std::string describe() const;
};

// The next move: a bite when hunger or thirst runs low and a food that helps is held, else the
// next step towards the current mission's goal, read from the mission and recipe tables.
Goal nextGoal(const BotState& state);
