/*
 * Cuts a line into words in one left-to-right pass over a single index; each turn of the outer
 * loop skips a blank, stops at a comment or reads one whole word.
 */
#include "runner/Tokenize.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::optional<std::vector<std::string>> tokenizeLine(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word would begin, so a#b stays one word.
        if (line[i] == '#')
            break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !isBlank(line[i]))
                word += line[i++];
        }
        // Empty quotes still add an empty word, and a closing quote ends its word at once: "a"b
        // gives a, then b.
        words.push_back(std::move(word));
    }
    return words;
}
