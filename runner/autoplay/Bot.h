#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runner/Session.h"
#include "runner/autoplay/GoalPlan.h"

// Plays the game by itself with the player's own input: the buttons of the screens, the stick,
// look drags, the fire control and the taps on the panels. Each move reads the game afresh, since
// a finished mission or a death reloads the gameplay scene and everything in it.
class Bot {
public:
    explicit Bot(Session& session);

    // One move: a screen's button, or one step towards the current goal. A move that could not
    // be done is kept as the bot's trouble; the next move tries again.
    void act();
    // The saved mission (0 before a game was started).
    int mission();
    // What the bot is after, and what went wrong last.
    const std::string& goal() const { return goal_; }
    const std::string& trouble() const { return trouble_; }

private:
    // Keeps a failed move's reason as the bot's trouble.
    void note(const StepOutcome& outcome);

    // ---- The screens around play (Bot_screens.cpp) ----
    // True when a screen, a dialog or a scene change took this move.
    bool handleScreens();
    bool shown(std::string_view path);
    StepOutcome tapNamed(std::string_view path);

    // ---- What the bot sees (Bot_senses.cpp) ----
    BotState readState();
    // The player's level distance to an object; large when either is missing.
    float distanceTo(const engine::Object& object);

    // ---- Walking (Bot_walk.cpp) ----
    // Walks until the player stands within `reach` of `target`, then looks at it. Fails when the
    // target goes, or when the player stops getting closer (a trunk or a slope in the way).
    StepOutcome walkNear(const engine::Ref<engine::Object>& target, float reach,
                         const std::string& name);
    StepOutcome lookAtTarget(const engine::Object& target);
    // Takes the weapon named so ("Axe", "PickAxe", "Knife", "Bow") in hand with its tool button.
    StepOutcome wield(const std::string& weapon);

    // ---- The main inventory (Bot_inventory.cpp) ----
    // Throws away the stack needed least when the inventory is about full, or turns the
    // automatic pick-up back on once there is room; nothing when all is well.
    std::optional<StepOutcome> makeRoom();
    // Uses one unit of a food held.
    StepOutcome eat(const std::string& food);
    // Opens the main inventory, presses the icon in `slot`, taps `action` (the use or the delete
    // button) and closes the inventory again.
    StepOutcome actOnSlot(std::size_t slot, std::string_view action);

    // ---- The moves (Bot_gather.cpp, Bot_craft.cpp, Bot_hunt.cpp, Bot_stations.cpp) ----
    StepOutcome pursue(const Goal& goal);
    StepOutcome collect(const std::string& item);
    StepOutcome gather(bool rocks);
    StepOutcome craft(const std::string& recipe);
    StepOutcome hunt(const std::string& kind);
    StepOutcome tan();

    Session& session_;
    std::string goal_;
    std::string trouble_;
    bool menuSetUp_ = false;
};
