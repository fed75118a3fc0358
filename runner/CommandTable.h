#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runner/Steps.h"

// One command of the scenario language. Commands of two words ("pref set", "expect text") are
// matched on both; new commands are new rows of the table.
struct CommandSpec {
    std::string_view name;
    // The arguments as the documentation writes them, for error messages.
    std::string_view usage;
    // How many arguments it takes; up to maxArgs when that is larger (kAnyCount for a list).
    std::size_t argCount;
    // Checks the arguments when the script is read: an error message, or empty when they fit.
    std::string (*check)(const StepArgs& args);
    StepOutcome (*run)(Session& session, const StepArgs& args);
    // Works on the settings store alone, so it may run before the game starts: the saved state
    // a script sets up first is what the first scene reads.
    bool storeOnly = false;
    std::size_t maxArgs = 0;
};

inline constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

std::span<const CommandSpec> commandTable();
// The command a line's words begin with, and how many words its name took; nullptr if none.
const CommandSpec* findCommand(const StepArgs& words, std::size_t& nameWords);
