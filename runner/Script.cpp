/*
 * Turns script text into steps ready to run, stopping at the first bad line. Each line is split
 * into words, stripped of a "not", matched against the command table, and then has its arguments
 * counted and checked, in that order.
 */
#include "runner/Script.h"

#include <algorithm>

#include "runner/CommandTable.h"
#include "runner/Tokenize.h"

namespace {

std::string countWord(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// With argCount 1, a maxArgs of 3 reads "1 to 3 arguments" and a maxArgs of 0 reads "1 argument".
std::string countsOf(const CommandSpec& command) {
    if (command.maxArgs == kAnyCount)
        return "at least " + countWord(command.argCount);
    if (command.maxArgs > command.argCount)
        return std::to_string(command.argCount) + " to " + countWord(command.maxArgs);
    return countWord(command.argCount);
}

// The larger of the two is the upper limit, so a maxArgs left at 0 means exactly argCount.
bool fits(const CommandSpec& command, std::size_t count) {
    return count >= command.argCount && count <= std::max(command.argCount, command.maxArgs);
}

// "expect not ..." turns the expectation after "not" round; the words lose the "not".
bool negation(std::vector<std::string>& words) {
    if (words.size() < 2 || words[0] != "expect" || words[1] != "not")
        return false;
    words.erase(words.begin() + 1);
    return true;
}

}  // namespace

std::variant<std::vector<ScriptStep>, ScriptError> parseScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A last line without a line break ends at the text's size; start then becomes size + 1,
        // which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++line;
        std::string error;
        auto words = tokenizeLine(text.substr(start, end - start), error);
        start = end + 1;
        if (!words)
            return ScriptError{line, error};
        if (words->empty())
            continue;
        // Must come before the lookup, since the table is matched on the words without "not".
        const bool negated = negation(*words);
        std::size_t nameWords = 0;
        const CommandSpec* command = findCommand(*words, nameWords);
        // The "not" is already erased, so the second word is the one that followed it.
        if (negated && (!command || !command->name.starts_with("expect ")))
            return ScriptError{line, "expect not takes an expectation, not \"" +
                                         (words->size() > 1 ? (*words)[1] : "") + "\""};
        if (!command)
            return ScriptError{line, "unknown command \"" + words->front() + "\""};
        StepArgs args(words->begin() + static_cast<std::ptrdiff_t>(nameWords), words->end());
        if (!fits(*command, args.size())) {
            return ScriptError{line, std::string(command->name) + " takes " + countsOf(*command) +
                                         ": " + std::string(command->name) + " " +
                                         std::string(command->usage)};
        }
        // Runs after the count test, so a check only sees a number of arguments its command
        // accepts.
        if (std::string wrong = command->check(args); !wrong.empty())
            return ScriptError{line, std::string(command->name) + ": " + wrong};
        // The step keeps a pointer to the table's row, which must outlive it.
        steps.push_back({line, command, std::move(args), negated});
    }
    return steps;
}
