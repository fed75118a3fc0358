#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runner/Steps.h"

struct CommandSpec;

// One command of a script, with the line it stands on (counting from 1).
struct ScriptStep {
    int line = 0;
    const CommandSpec* command = nullptr;
    StepArgs args;
    // "expect not ...": holds when the expectation does not.
    bool negated = false;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Reads a whole script: one command a line; blank lines and `#` comments are skipped. The first
// line that is not a known command with fitting arguments is the error.
std::variant<std::vector<ScriptStep>, ScriptError> parseScript(std::string_view text);
