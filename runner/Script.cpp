#include "runner/Script.h"

#include "runner/CommandTable.h"
#include "runner/Tokenize.h"

namespace {

std::string countWord(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

}  // namespace

std::variant<std::vector<ScriptStep>, ScriptError> parseScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++line;
        std::string error;
        const auto words = tokenizeLine(text.substr(start, end - start), error);
        start = end + 1;
        if (!words)
            return ScriptError{line, error};
        if (words->empty())
            continue;
        std::size_t nameWords = 0;
        const CommandSpec* command = findCommand(*words, nameWords);
        if (!command)
            return ScriptError{line, "unknown command \"" + words->front() + "\""};
        StepArgs args(words->begin() + static_cast<std::ptrdiff_t>(nameWords), words->end());
        if (args.size() != command->argCount) {
            return ScriptError{
                line, std::string(command->name) + " takes " + countWord(command->argCount) + ": " +
                          std::string(command->name) + " " + std::string(command->usage)};
        }
        if (std::string wrong = command->check(args); !wrong.empty())
            return ScriptError{line, std::string(command->name) + ": " + wrong};
        steps.push_back({line, command, std::move(args)});
    }
    return steps;
}
