#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Deepest nesting of arrays and objects a text we read may have. Our formats need five levels;
// the limit keeps damaged or hostile texts from costing unbounded work.
inline constexpr std::size_t kMaxJsonDepth = 32;

// Parses a text read from outside the program (saved lists, asset files). Never throws: a text
// that does not parse, nests deeper than kMaxJsonDepth or holds a number too large for a double
// yields nothing, and `error` says why.
// `keep`, when given, is the parser's callback: it may drop values as they are read.
std::optional<nlohmann::json> parseJsonText(
    std::string_view text, std::string& error,
    const nlohmann::json::parser_callback_t& keep = nullptr);

// Compact (indent < 0) or indented text of a value; text that is not valid UTF-8 is replaced
// rather than thrown on.
std::string writeJsonText(const nlohmann::ordered_json& value, int indent = -1);
