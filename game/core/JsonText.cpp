/*
 * Moves JSON between text and values. Parsing first scans the raw text for its bracket depth; only
 * a text within the limit reaches the parser, whose exceptions become an error text and an empty
 * result.
 */
#include "game/core/JsonText.h"

#include <algorithm>

namespace {

// The deepest bracket nesting outside strings, stopping once it passes the limit. The parser
// itself finds every other fault.
std::size_t nestingDepth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash cannot end the string, so a bracket that follows an
            // escaped quote is still text and not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                deepest = std::max(deepest, ++depth);
                // The 33rd open level returns 33 at once, which parseJsonText refuses; 32 levels
                // pass.
                if (deepest > kMaxJsonDepth)
                    return deepest;
                break;
            case ']':
            case '}':
                // A stray closing bracket must not wrap the unsigned depth round to a huge number.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error,
                                            const nlohmann::json::parser_callback_t& keep) {
    if (nestingDepth(text) > kMaxJsonDepth) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text, keep);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string writeJsonText(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
